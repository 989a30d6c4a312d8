# A pool of processes started with the spawn method: each child re-runs the
# host executable, which hands it to the interpreter.
import multiprocessing
import sys


def square(n):
    return n * n


if __name__ == "__main__":
    with multiprocessing.get_context("spawn").Pool(2) as pool:
        squares = pool.map(square, [1, 2, 3])
    print("squares", squares)
    sys.exit(42 if squares == [1, 4, 9] else 43)
