"""Posting and ledger order, worked out by hand, so that they pin the model as well as the
program."""

import sqlite3
import unittest
from datetime import date

from harness import CliTestCase


class PostingTest(CliTestCase):
    def setUp(self):
        super().setUp()
        self.budget = self.add_budget(begin="2023-01-01", end="2029-12-31", balance="0")

    def posted(self, item):
        """The dates and amounts of an item's entries, and its total from the item list."""
        entries = [(row[0], row[2]) for row in self.cli.ok("ledger", "--budget", self.budget)
                   if row[1] == "Item"]
        totals = [row[7] for row in self.cli.ok("item", "list", "--budget", self.budget)
                  if row[1] == item]
        return entries, totals[0]

    def test_each_interval_steps_from_the_previous_occurrence(self):
        cases = [
            # kind, interval, begin, end, expected dates
            ("expense", "Monthly", "2023-01-31", "2023-06-30",
             ["2023-01-31", "2023-02-28", "2023-03-28", "2023-04-28", "2023-05-28", "2023-06-28"]),
            ("expense", "Monthly", "2024-01-31", "2024-06-30",
             ["2024-01-31", "2024-02-29", "2024-03-29", "2024-04-29", "2024-05-29", "2024-06-29"]),
            ("expense", "Bimonthly", "2023-12-31", "2024-08-31",
             ["2023-12-31", "2024-02-29", "2024-04-29", "2024-06-29", "2024-08-29"]),
            ("expense", "Quarterly", "2023-11-30", "2024-12-31",
             ["2023-11-30", "2024-02-29", "2024-05-29", "2024-08-29", "2024-11-29"]),
            ("expense", "Annually", "2024-02-29", "2028-12-31",
             ["2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-28"]),
            ("expense", "Weekly", "2023-12-28", "2024-01-11",
             ["2023-12-28", "2024-01-04", "2024-01-11"]),
            ("expense", "Biweekly", "2024-02-15", "2024-03-28",
             ["2024-02-15", "2024-02-29", "2024-03-14", "2024-03-28"]),
            ("expense", "15 Days", "2024-02-14", "2024-03-31",
             ["2024-02-14", "2024-02-29", "2024-03-15", "2024-03-30"]),
            ("income", "28 Days", "2024-01-31", "2024-03-27",
             ["2024-01-31", "2024-02-28", "2024-03-27"]),
            ("expense", "30 Days", "2024-01-31", "2024-04-29",
             ["2024-01-31", "2024-03-01", "2024-03-31"]),
            ("expense", "Once", "2024-05-05", "2024-12-31", ["2024-05-05"]),
            ("income", "Once", "2024-05-05", "2024-05-05", ["2024-05-05"]),
            ("expense", "Once", "2024-05-06", "2024-05-05", []),
            ("income", "Weekly", "2024-05-06", "2024-05-05", []),
            ("expense", "Disabled", "2024-01-01", "2024-12-31", []),
        ]
        for kind, interval, begin, end, dates in cases:
            with self.subTest(kind=kind, interval=interval, begin=begin, end=end):
                item = self.add_item(self.budget, kind, "Item", begin, end, interval, "40")
                amount = "40" if kind == "income" else "-40"
                self.assertEqual(self.posted(item), ([(d, amount) for d in dates],
                                                     str(40 * len(dates))))
                self.cli.ok("item", "delete", item)
                self.assertEqual(self.cli.ok("ledger", "--budget", self.budget),
                                 [["2023-01-01", "Beginning Balance", "0", "0"],
                                  ["Ending Balance", "0"]])

    def test_disabling_an_item_removes_its_entries_and_total(self):
        item = self.add_item(self.budget, "income", "Item", "2024-01-31", "2024-03-31",
                             "Monthly", "10")
        self.assertEqual(len(self.posted(item)[0]), 3)
        self.cli.ok("item", "edit", item, "--interval", "Disabled")
        self.assertEqual(self.posted(item), ([], "0"))


class LedgerOrderTest(CliTestCase):
    def names(self, budget):
        return [row[1] for row in self.cli.ok("ledger", "--budget", budget)[:-1]]

    def test_beginning_balance_sits_between_incomes_and_expenses_of_its_day(self):
        budget = self.add_budget(begin="2024-03-01", end="2024-12-31", balance="1000")
        self.add_item(budget, "expense", "Rent", "2024-03-01", "2024-03-01", "Once", "50")
        self.add_item(budget, "income", "Pay", "2024-03-01", "2024-03-01", "Once", "2000")
        self.assertEqual(self.cli.ok("ledger", "--budget", budget), [
            ["2024-03-01", "Pay", "2000", "2000"],
            ["2024-03-01", "Beginning Balance", "1000", "3000"],
            ["2024-03-01", "Rent", "-50", "2950"],
            ["Ending Balance", "2950"],
        ])

    def test_ties_follow_the_entries_keys(self):
        # Enough items that their keys run through every 20 ms slot of at least one second, whose
        # last character does not rise in text order ("z" < "A" is false).
        budget = self.add_budget(begin="2024-03-01", end="2024-12-31", balance="5")
        made = [self.add_item(budget, "income", f"n{i:02}", "2024-03-01", "2024-03-01", "Once",
                              "5") for i in range(40)]
        day = date(2024, 3, 1)
        keys = self.cli.entry_keys(budget)
        by_key = sorted(range(40), key=lambda i: keys[(made[i], day, 5.0)])
        expected = ["Beginning Balance"] + [f"n{i:02}" for i in by_key]
        self.assertEqual(self.names(budget), expected)
        self.assertTrue(keys[(budget, day, 5.0)][0].startswith("1"))
        # Posting an item again gives its entry a new key, and it takes that key's place.
        self.cli.ok("item", "edit", made[0])
        keys = self.cli.entry_keys(budget)
        by_key = sorted(range(40), key=lambda i: keys[(made[i], day, 5.0)])
        self.assertEqual(self.names(budget), ["Beginning Balance"] + [f"n{i:02}" for i in by_key])

    def test_budget_edit_moves_the_beginning_balance(self):
        budget = self.add_budget(begin="2024-01-01", end="2024-12-31", balance="100")
        self.add_item(budget, "expense", "Rent", "2024-01-15", "2024-03-15", "Monthly", "30")
        self.cli.ok("budget", "edit", budget, "--begin", "2024-02-15", "--balance", "-20.5")
        # The entry before the new begin still counts into the running balance.
        self.assertEqual(self.cli.ok("ledger", "--budget", budget), [
            ["2024-01-15", "Rent", "-30", "-30"],
            ["2024-02-15", "Beginning Balance", "-20.5", "-50.5"],
            ["2024-02-15", "Rent", "-30", "-80.5"],
            ["2024-03-15", "Rent", "-30", "-110.5"],
            ["Ending Balance", "-110.5"],
        ])

    def test_edits_keep_exactly_the_amounts_they_are_not_given(self):
        # Sixteen significant digits: more than the listings print.
        budget = self.add_budget(balance="-123456789012.3456")
        item = self.add_item(budget, amount="123456789012.3456")
        self.cli.ok("item", "edit", item, "--name", "Renamed")
        self.cli.ok("budget", "edit", budget, "--name", "Renamed")
        with sqlite3.connect(self.cli.data / "income.dat") as db:
            self.assertEqual(db.execute("SELECT IncomeAmount FROM Income").fetchone()[0],
                             123456789012.3456)
        with sqlite3.connect(self.cli.data / "file.dat") as db:
            self.assertEqual(db.execute("SELECT FileBalance FROM File").fetchone()[0],
                             -123456789012.3456)

    def test_running_totals_are_doubles_and_the_ending_balance_is_rounded(self):
        budget = self.add_budget(begin="2024-01-01", end="2024-12-31", balance="0")
        self.add_item(budget, "income", "A", "2024-01-02", "2024-01-02", "Once", "0.1")
        self.add_item(budget, "income", "B", "2024-01-03", "2024-01-03", "Once", "0.2")
        self.add_item(budget, "expense", "C", "2024-01-04", "2024-01-04", "Once", "0.3")
        self.add_item(budget, "expense", "Z", "2024-01-05", "2024-01-05", "Once", "0")
        self.assertEqual(self.cli.ok("ledger", "--budget", budget), [
            ["2024-01-01", "Beginning Balance", "0", "0"],
            ["2024-01-02", "A", "0.1", "0.1"],
            ["2024-01-03", "B", "0.2", "0.3"],
            ["2024-01-04", "C", "-0.3", "5.55111512312578e-17"],
            ["2024-01-05", "Z", "0", "5.55111512312578e-17"],
            ["Ending Balance", "0"],
        ])


if __name__ == "__main__":
    unittest.main()
