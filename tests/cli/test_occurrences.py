"""Occurrences changed one at a time and the weekend rule, through fenmoor-cli: what the commands
print and refuse. The random histories hold them against the model; these pin the edges."""

import unittest

from harness import PASSWORD_INCORRECT, CliTestCase


class OccurrenceCommandsTest(CliTestCase):

    def setUp(self):
        super().setUp()
        self.budget = self.add_budget(begin="2024-01-01", end="2024-12-31")
        # The 15th of each month; 15 June 2024 is a Saturday, 15 September a Sunday.
        self.power = self.cli.new_key("item", "add", "expense", "--budget", self.budget,
                                      "--name", "Power", "--begin", "2024-01-15", "--end",
                                      "2024-12-15", "--interval", "Monthly", "--amount", "90",
                                      "--weekend", "after")

    def entries(self):
        return [row[:3] for row in self.cli.ok("ledger", "--budget", self.budget)[1:-1]]

    def test_changes_are_listed_posted_and_named_by_their_planned_day(self):
        self.cli.ok("occurrence", "change", self.power, "--date", "2024-03-15", "--amount", "140",
                    "--to", "2024-03-18")
        self.cli.ok("occurrence", "change", self.power, "--date", "2024-04-15", "--amount", "95.5")
        # A day the weekend rule moved is still named by its planned day.
        self.cli.ok("occurrence", "skip", self.power, "--date", "2024-06-15")
        self.cli.ok("occurrence", "change", self.power, "--date", "2024-09-15", "--to",
                    "2024-09-20")
        self.assertEqual(self.cli.ok("occurrence", "list", "--budget", self.budget), [
            [self.power, "2024-03-15", "2024-03-18", "140", "changed"],
            [self.power, "2024-04-15", "-", "95.5", "changed"],
            [self.power, "2024-06-15", "-", "-", "skipped"],
            [self.power, "2024-09-15", "2024-09-20", "-", "changed"]])
        entries = self.entries()
        self.assertIn(["2024-03-18", "Power", "-140"], entries)
        self.assertIn(["2024-09-20", "Power", "-90"], entries)
        self.assertNotIn("2024-06-17", [day for day, _, _ in entries])
        self.assertIn(["2024-12-16", "Power", "-90"], entries)  # Sunday the 15th, moved
        self.assertEqual(self.cli.ok("item", "list", "--budget", self.budget)[0][7:],
                         [str(90 * 11 + 50 + 5.5), "after"])
        # Restoring puts one back; restoring one that was never changed changes nothing.
        self.cli.ok("occurrence", "restore", self.power, "--date", "2024-06-15")
        self.cli.ok("occurrence", "restore", self.power, "--date", "2024-07-15")
        self.assertEqual(len(self.cli.ok("occurrence", "list", "--budget", self.budget)), 3)
        self.assertIn(["2024-06-17", "Power", "-90"], self.entries())

    def test_an_item_edit_keeps_the_changes_on_its_schedule_and_counts_the_others(self):
        for day in ("2024-02-15", "2024-05-15", "2024-08-15"):
            self.cli.ok("occurrence", "skip", self.power, "--date", day)
        for args, err, left in (
                (["--name", "Electricity", "--weekend", "before"], "", 3),
                (["--end", "2024-06-30"],
                 "1 changed occurrence was dropped: its planned date is no longer on the item's "
                 "schedule.\n", 2),
                (["--begin", "2024-01-16"],
                 "2 changed occurrences were dropped: their planned dates are no longer on the "
                 "item's schedule.\n", 0)):
            with self.subTest(args=args):
                result = self.cli.run("item", "edit", self.power, *args)
                self.assertEqual((result.code, result.out, result.err), (0, "", err))
                self.assertEqual(len(self.cli.ok("occurrence", "list", "--budget", self.budget)),
                                 left)
        self.assertEqual(self.cli.ok("item", "list", "--budget", self.budget)[0][8], "before")

    def test_refusals_leave_the_files_as_they_were(self):
        self.cli.ok("occurrence", "skip", self.power, "--date", "2024-02-15")
        period = "The new date must lie within the budget's period, from 01/01/2024 to 12/31/2024."
        for args, message, code in (
                (["change", self.power, "--date", "2024-03-16", "--amount", "1"],
                 "03/16/2024 is not a planned occurrence of Power.", 1),
                (["skip", self.power, "--date", "2024-12-16"],
                 "12/16/2024 is not a planned occurrence of Power.", 1),
                (["restore", self.power, "--date", "2025-01-15"],
                 "01/15/2025 is not a planned occurrence of Power.", 1),
                (["change", self.power, "--date", "2024-03-15", "--to", "2025-01-01"], period, 1),
                (["change", self.power, "--date", "2024-03-15", "--to", "2023-12-31",
                  "--amount", "5"], period, 1),
                (["change", self.power, "--date", "2024-03-15", "--to", "2024-02-30"],
                 "'2024-02-30' is not a valid date, try again!", 1),
                (["change", self.power, "--date", "2024-03-15", "--amount", "ten"],
                 "'ten' is not a valid amount.", 1),
                (["skip", "zzzzzzzz", "--date", "2024-03-15"], "No item has the key zzzzzzzz (an item's name needs its budget: --budget).", 1),
                (["change", self.power, "--date", "2024-03-15"], None, 2),
                (["skip", self.power], None, 2),
                (["list"], None, 2)):
            with self.subTest(args=args):
                self.assertRefused(["occurrence", *args], message, code)
        self.assertRefused(["item", "add", "income", "--budget", self.budget, "--name", "Pay",
                            "--begin", "2024-01-31", "--end", "2024-12-31", "--interval",
                            "Monthly", "--amount", "1", "--weekend", "Friday"], None, 2)
        self.assertRefused(["item", "edit", self.power, "--weekend", ""], None, 2)

    def test_a_protected_budget_needs_its_password(self):
        self.cli.ok("budget", "password", self.budget, "--new", "pw")
        for args in (["change", self.power, "--date", "2024-03-15", "--amount", "1"],
                     ["skip", self.power, "--date", "2024-03-15"],
                     ["restore", self.power, "--date", "2024-03-15"],
                     ["list", "--budget", self.budget]):
            with self.subTest(args=args):
                self.assertRefused(["occurrence", *args], PASSWORD_INCORRECT)
                self.assertRefused(["occurrence", *args, "--password", "wrong"],
                                   PASSWORD_INCORRECT)
        self.cli.ok("occurrence", "skip", self.power, "--date", "2024-03-15", "--password", "pw")
        self.assertEqual(len(self.cli.ok("occurrence", "list", "--budget", self.budget,
                                         "--password", "pw")), 1)


if __name__ == "__main__":
    unittest.main()
