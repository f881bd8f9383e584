"""--json: one JSON document per listing. Random budgets hold it against the tab-separated lines
field by field (test_random_histories.py, test_update_save_as.py); here the text that JSON must
escape, empty listings and where --json goes."""

import json
import unittest

from harness import CliTestCase, assert_json_matches


class JsonTest(CliTestCase):
    def test_names_come_back_exactly(self):
        names = ['Say "hi"', "back\\slash", "Zürich café", "日本 trip", "a/b", "<&>"]
        for name in names:
            budget = self.add_budget(name)
            self.add_item(budget, "expense", name, amount="12.5")
        budgets = assert_json_matches(self, self.cli, ["budget", "list"])
        self.assertEqual([budget["name"] for budget in budgets], names)
        for budget in budgets:
            with self.subTest(name=budget["name"]):
                items = assert_json_matches(self, self.cli, ["item", "list", "--budget",
                                                             budget["key"]])
                self.assertEqual([item["name"] for item in items], [budget["name"]])
                assert_json_matches(self, self.cli, ["ledger", "--budget", budget["key"]])

    def test_values_have_their_types(self):
        budget = self.add_budget(balance="-1234.5")
        self.add_item(budget, "income", "Pay", interval="Weekly", amount="0.1")
        self.cli.ok("budget", "password", budget, "--new", "pw")
        document = json.loads(self.cli.run("budget", "list", "--json").out)
        self.assertEqual(document, [{"key": budget, "name": "Home", "begin": "2024-01-31",
                                     "end": "2024-12-31", "balance": -1234.5,
                                     "protected": True, "keep": None}])
        ledger = json.loads(self.cli.run("ledger", "--budget", budget, "--password", "pw",
                                         "--json").out)
        # The pay comes first on the budget's first day: the larger amount does.
        self.assertEqual(ledger[:2], [
            {"date": "2024-01-31", "name": "Pay", "amount": 0.1, "balance": 0.1},
            {"date": "2024-01-31", "name": "Beginning Balance", "amount": -1234.5,
             "balance": -1234.4}])

    def test_empty_listings_are_empty_arrays(self):
        self.assertEqual(self.cli.run("budget", "list", "--json").out, "[]\n")
        budget = self.add_budget()
        for args in (["item", "list", "--budget", budget],
                     ["update", "--budget", budget, "--date", "2024-01-01", "--list"]):
            with self.subTest(args=args):
                result = self.cli.run(*args, "--json")
                self.assertEqual((result.code, result.out), (0, "[]\n"), result)

    def test_json_goes_with_listings_only(self):
        budget = self.add_budget()
        for args in (["update", "--budget", budget, "--date", "2024-03-01", "--json"],
                     ["budget", "edit", budget, "--name", "x", "--json"],
                     ["backup", "--json"]):
            with self.subTest(args=args):
                self.assertRefused(args, None, code=2)


if __name__ == "__main__":
    unittest.main()
