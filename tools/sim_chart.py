#!/usr/bin/env python3
"""The economy simulator's chart: sim_chart.py CSV PNG TITLE.

Reads the hourly CSV that `yomise --simulate` writes and draws four panels
over the simulated days: money, stall and event levels, the collection book
with letters and festival days, and the arrivals and taps of every hour.
"""
import csv
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    return {key: [float(r[key]) for r in rows] for key in rows[0]} if rows else {}


def milestone(days, values, target):
    """The first day a column reaches target, or None."""
    return next((d for d, v in zip(days, values) if v >= target), None)


def draw(data, png, title):
    ends = [h / 24.0 for h in data["hour"]]  # each row closes its hour
    starts = [(h - 1) / 24.0 for h in data["hour"]]
    fig, axes = plt.subplots(4, 1, figsize=(11, 13), sharex=True)
    fig.suptitle(title)
    money = [m + f for m, f in zip(data["money"], data["in_flight"])]
    axes[0].plot(ends, money, color="tab:orange", label="money")
    axes[0].set_ylabel("money")
    # Equal levels would hide each other: each line is lifted a little.
    for i in range(1, 6):
        lifted = [v + 0.04 * (i - 3) for v in data["stall%d" % i]]
        axes[1].step(ends, lifted, where="post", label="stall %d" % i)
    for i in range(1, 6):
        lifted = [v + 0.04 * (i - 3) - 0.02 for v in data["event%d" % i]]
        axes[1].step(ends, lifted, where="post", linestyle="--", label="event %d" % i)
    axes[1].set_ylabel("level")
    axes[1].set_yticks(range(0, 6))
    axes[1].legend(ncol=5, fontsize="small", loc="lower right")
    axes[2].step(ends, data["entries"], where="post", label="book entries (of 66)")
    axes[2].step(ends, data["letters"], where="post", label="letters (of 60)")
    axes[2].step(ends, data["day_changes"], where="post", label="festival days")
    for name, column, target in (("book complete", "entries", 66), ("ending", "letters", 60)):
        day = milestone(ends, data[column], target)
        if day is not None:
            axes[2].axvline(day, color="grey", linestyle=":")
            axes[2].annotate(name, (day, target), fontsize="small", rotation=90, va="top")
    axes[2].legend(fontsize="small", loc="upper left")
    # Lines rather than bars: an hour is too thin a bar to be drawn over many days.
    middles = [(s + e) / 2 for s, e in zip(starts, ends)]
    axes[3].vlines(middles, 0, data["arrivals"], linewidth=1.5, label="arrivals", color="tab:blue")
    tapped = [(m, t) for m, t in zip(middles, data["taps"]) if t > 0]
    axes[3].plot([m for m, _ in tapped], [t for _, t in tapped], ".", markersize=3, label="taps", color="tab:red")
    axes[3].set_ylabel("per hour")
    axes[3].set_xlabel("day")
    axes[3].legend(fontsize="small", loc="upper right")
    for ax in axes:
        ax.grid(True, alpha=0.3)
    fig.tight_layout()
    fig.savefig(png, dpi=90)


def main(argv):
    if len(argv) != 4:
        print("usage: sim_chart.py CSV PNG TITLE", file=sys.stderr)
        return 2
    data = read(argv[1])
    if not data:
        print("sim_chart: %s has no rows" % argv[1], file=sys.stderr)
        return 1
    draw(data, argv[2], argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
