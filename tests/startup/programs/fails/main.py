import shop_rules


def checkout():
    shop_rules.total([])


print("starting the shop")
checkout()
