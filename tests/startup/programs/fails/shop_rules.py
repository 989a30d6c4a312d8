def total(items):
    return sum(items) / len(items)
