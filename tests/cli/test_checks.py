"""What the entry checks refuse, in which order, and that a refused command stores nothing."""

import unittest

from harness import CliTestCase, options

NAME_36 = "x" * 36


def date_message(text):
    return f"'{text}' is not a valid date, try again!"


BEGIN_EARLY = "Begin Date is earlier than the Budget Begin Date of 01/31/2024."
END_LATE = "End Date is later than the Budget End Date of 12/31/2024."


class ItemChecksTest(CliTestCase):
    """The budget runs from 2024-01-31 to 2024-12-31."""

    def setUp(self):
        super().setUp()
        self.budget = self.add_budget()

    def add_args(self, kind, **changes):
        fields = {"name": "Pay", "begin": "2024-01-31", "end": "2024-12-31",
                  "interval": "Monthly", "amount": "100", **changes}
        return ["item", "add", kind, "--budget", self.budget] + options(fields)

    def test_first_failing_check_gives_the_message(self):
        cases = [
            # kind, entries, message
            ("income", {"name": "  ", "begin": "2024-01-01"}, "Income Name cannot be blank."),
            ("expense", {"name": "", "begin": "bad", "amount": ""},
             "Expense Name cannot be blank."),
            ("income", {"begin": "2024-02-30", "end": "2025-01-01"}, date_message("2024-02-30")),
            ("expense", {"begin": "31/01/2024"}, date_message("31/01/2024")),
            ("income", {"begin": "2024-01-30", "end": "2024-13-01"}, BEGIN_EARLY),
            ("expense", {"end": "2023-02-29", "interval": "monthly"}, date_message("2023-02-29")),
            ("income", {"end": "2025-01-01", "interval": "", "amount": ""}, END_LATE),
            ("income", {"interval": "monthly", "amount": " "}, "Interval must be set."),
            ("income", {"interval": ""}, "Interval must be set."),
            ("expense", {"interval": "28 Days"}, "Interval must be set."),
            ("expense", {"interval": "Monthly "}, "Interval must be set."),
            ("income", {"amount": " "}, "Income Amount cannot be blank."),
            ("expense", {"amount": ""}, "Expense Amount cannot be blank."),
            ("income", {"name": NAME_36}, None),
        ]
        for kind, changes, message in cases:
            with self.subTest(kind=kind, **changes):
                self.assertRefused(self.add_args(kind, **changes), message)

    def test_accepted_edges(self):
        cases = [
            ("income", {"begin": "2024-01-31", "end": "2024-12-31"}),
            ("expense", {"begin": "2024-06-30", "end": "2024-02-29"}),  # end before begin
            ("income", {"amount": "0", "interval": "28 Days"}),
            ("expense", {"amount": "-12.5", "interval": "Disabled"}),
            ("expense", {"name": "x" * 35}),
        ]
        for kind, changes in cases:
            with self.subTest(kind=kind, **changes):
                self.assertEqual(self.cli.run(*self.add_args(kind, **changes)).code, 0)

    def test_edit_checks_the_stored_entries_it_keeps(self):
        item = self.add_item(self.budget, "expense", "Rent", "2024-02-15")
        self.assertRefused(["item", "edit", item, "--name", " "], "Expense Name cannot be blank.")
        self.assertRefused(["item", "edit", item, "--interval", "28 Days"],
                           "Interval must be set.")
        # Once the budget starts later, even an edit of the amount alone is refused.
        self.cli.ok("budget", "edit", self.budget, "--begin", "2024-03-01")
        self.assertRefused(["item", "edit", item, "--amount", "5"],
                           "Begin Date is earlier than the Budget Begin Date of 03/01/2024.")

    def test_messages_write_dates_in_the_chosen_short_format(self):
        for fmt, begin, end in [("dd/mm/yyyy", "31/01/2024", "31/12/2024"),
                                ("dd/mmm/yy", "31/Jan/24", "31/Dec/24")]:
            with self.subTest(fmt=fmt):
                self.cli.set_short_date_format(fmt)
                self.assertRefused(self.add_args("income", begin="2024-01-01"),
                                   f"Begin Date is earlier than the Budget Begin Date of {begin}.")
                self.assertRefused(self.add_args("expense", end="2025-01-01"),
                                   f"End Date is later than the Budget End Date of {end}.")


class BudgetChecksTest(CliTestCase):
    def test_first_failing_check_gives_the_message(self):
        budget = self.add_budget()
        cases = [
            # entries, message
            ({"begin": "2024-02-30", "name": " "}, date_message("2024-02-30")),
            ({"end": "12/31/2024", "balance": ""}, date_message("12/31/2024")),
            ({"begin": "", "end": "x"}, date_message("")),
            ({"name": "   ", "balance": " "}, "Budget Name cannot be left blank."),
            ({"balance": "  "}, "Beginning Balance cannot be blank."),
            ({"name": NAME_36}, None),
        ]
        for changes, message in cases:
            fields = {"name": "Home", "begin": "2024-01-01", "end": "2024-12-31",
                      "balance": "0", **changes}
            with self.subTest(**changes):
                self.assertRefused(["budget", "add"] + options(fields), message)
                self.assertRefused(["budget", "edit", budget] + options(changes), message)

    def test_accepted_edges(self):
        for begin, end, balance in [("2024-12-31", "2024-01-01", "0"),
                                    ("2024-02-29", "2024-02-29", "-1234.56")]:
            key = self.add_budget("x" * 35, begin, end, balance)
            self.assertIn([key, "x" * 35, begin, end, balance, "no", "-"],
                          self.cli.ok("budget", "list"))


class UsageTest(CliTestCase):
    def test_bad_usage_exits_2_with_the_usage_of_the_command_at_hand(self):
        budget = self.add_budget()
        add = ["item", "add", "income", "--budget", budget, "--name", "Pay", "--begin",
               "2024-02-01", "--end", "2024-03-01", "--interval", "Once", "--amount", "5"]
        # Each case with the start of the one usage line it gets.
        cases = [
            ([], "COMMAND"),
            (["frobnicate"], "COMMAND"),
            (["budget"], "budget add|list|edit|delete|password"),
            (["budget", "frob"], "budget add|list|edit|delete|password"),
            (["budget", "add", "--name", "Home", "--begin", "2024-01-01", "--end", "2024-12-31"],
             "budget add --name NAME"),
            (["budget", "list", "--colour", "red"], "budget list"),
            (["budget", "list", "extra"], "budget list"),
            (["budget", "list", "-x"], "budget list"),
            (["budget", "edit"], "budget edit"),
            (["ledger"], "ledger --budget"),
            (["ledger", "--budget"], "ledger --budget"),
            (["ledger", "--budget", budget, "--budget", budget], "ledger --budget"),
            (["ledger", "--budget", budget, "--list"], "ledger --budget"),
            (["update", "--budget", budget, "--date", "2024-03-01", "--list=yes"], "update"),
            (["--data"], "COMMAND"),
            (add[:2] + ["loan"] + add[3:], "item add income|expense"),
            (add + ["--memo", "x"], "item add income|expense"),
            (add[:-2], "item add income|expense"),
            (add[:3], "item add income|expense"),
        ]
        for args, usage in cases:
            with self.subTest(args=args):
                result = self.assertRefused(args, None, code=2)
                lines = result.err.splitlines()
                usages = [line for line in lines if line.startswith("usage:")]
                self.assertEqual(usages, [line for line in lines if "usage" in line], result)
                self.assertEqual(len(usages), 1, result)
                self.assertTrue(usages[0].startswith("usage: fenmoor-cli [--data DIR] " + usage),
                                result)
                # What is wrong comes first, on a line of its own.
                self.assertEqual(len(lines), 2, result)
                self.assertTrue(lines[0].startswith("fenmoor-cli: "), result)

    def test_unknown_keys_are_refused(self):
        self.add_budget()
        for args in (["ledger", "--budget", "zzzzzzzz"], ["budget", "delete", "zzzzzzzz"],
                     ["item", "delete", "zzzzzzzz"], ["item", "edit", "zzzzzzzz", "--name", "x"]):
            with self.subTest(args=args):
                self.assertRefused(args, None)


if __name__ == "__main__":
    unittest.main()
