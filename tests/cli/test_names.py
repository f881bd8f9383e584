"""Budgets and items named by their exact names where a key is taken."""

import unittest

from harness import CliTestCase


class NameTest(CliTestCase):
    def setUp(self):
        super().setUp()
        self.home = self.add_budget("Home")
        self.trip = self.add_budget("Trip 2024", begin="2024-03-01")
        self.pay = self.add_item(self.home, "income", "Pay")
        self.rent = self.add_item(self.home, "expense", "Rent", amount="40")

    def budget_names(self):
        return {row[0]: row[1] for row in self.cli.ok("budget", "list")}

    def test_a_budget_name_reads_as_its_key(self):
        update = ["--date", "2024-05-31", "--list"]
        for args in (["ledger", "--budget", "{}"], ["item", "list", "--budget", "{}"],
                     ["update", "--budget", "{}", *update]):
            for key, name in ((self.home, "Home"), (self.trip, "Trip 2024")):
                with self.subTest(args=args, name=name):
                    by_key = self.cli.ok(*[word.format(key) for word in args])
                    self.assertEqual(self.cli.ok(*[word.format(name) for word in args]), by_key)
        self.assertTrue(self.cli.ok("ledger", "--budget", "Home")[1:-1])

    def test_a_budget_name_changes_the_budget(self):
        self.cli.ok("budget", "edit", "Trip 2024", "--name", "Trip")
        self.cli.ok("item", "add", "expense", "--budget", "Trip", "--name", "Hotel", "--begin",
                    "2024-03-02", "--end", "2024-03-02", "--interval", "Once", "--amount", "90")
        self.assertEqual([row[2] for row in self.cli.ok("item", "list", "--budget", self.trip)],
                         ["Hotel"])
        copy = self.cli.new_key("save-as", "--budget", "Trip", "--name", "Trip copy")
        self.cli.ok("budget", "password", "Trip copy", "--new-file", self.password_file())
        self.assertEqual(self.cli.ok("budget", "list")[-1][5], "yes")
        self.cli.ok("budget", "delete", "Trip")
        self.assertEqual(self.budget_names(), {self.home: "Home", copy: "Trip copy"})

    def password_file(self):
        path = self.cli.root / "password"
        path.write_text("pw\n")
        return path

    def test_only_the_exact_name_is_taken(self):
        for name in ("home", "Home ", "Hom", "Trip", "HOME"):
            with self.subTest(name=name):
                self.assertRefused(["ledger", "--budget", name],
                                   f'No budget has the key or the name "{name}".')

    def test_a_name_several_budgets_have_is_refused_with_their_keys(self):
        second = self.add_budget("Home")
        keys = ", ".join(sorted([self.home, second]))
        message = f'Several budgets have the name "Home"; give one of their keys: {keys}.'
        for args in (["ledger", "--budget", "Home"], ["budget", "delete", "Home"],
                     ["budget", "edit", "Home", "--name", "x"],
                     ["item", "edit", "Pay", "--budget", "Home", "--amount", "1"]):
            with self.subTest(args=args):
                self.assertRefused(args, message)
        self.cli.ok("budget", "delete", second)
        self.cli.ok("ledger", "--budget", "Home")

    def test_a_key_comes_before_a_name(self):
        # A budget may be named like another's key; the key still means the other.
        impostor = self.add_budget(self.trip)
        self.cli.ok("budget", "edit", self.trip, "--name", "Trip")
        self.assertEqual(self.budget_names()[self.trip], "Trip")
        self.assertEqual(self.budget_names()[impostor], self.trip)

    def item_rows(self, budget):
        return {row[1]: row for row in self.cli.ok("item", "list", "--budget", budget)}

    def test_an_item_name_needs_its_budget(self):
        self.cli.ok("item", "edit", "Pay", "--budget", "Home", "--amount", "5")
        self.cli.ok("item", "edit", self.rent, "--budget", self.home, "--name", "Flat")
        rows = self.item_rows(self.home)
        self.assertEqual((rows[self.pay][6], rows[self.rent][2]), ("5", "Flat"))
        self.assertRefused(["item", "edit", "Pay", "--amount", "6"],
                           "No item has the key Pay (an item's name needs its budget: --budget).")
        for item in ("Pay", self.pay, "pay"):
            with self.subTest(item=item):
                self.assertRefused(["item", "delete", item, "--budget", "Trip 2024"],
                                   f'The budget "Trip 2024" has no item with the key or the '
                                   f'name "{item}".')
        self.cli.ok("item", "delete", "Flat", "--budget", "Home")
        self.assertEqual(list(self.item_rows(self.home)), [self.pay])

    def test_a_name_several_items_have_is_refused_with_their_keys(self):
        # An income and an expense of the same name are two items of that name.
        twin = self.add_item(self.home, "expense", "Pay")
        keys = ", ".join(sorted([self.pay, twin]))
        message = (f'Several items of the budget "Home" have the name "Pay"; give one of their '
                   f'keys: {keys}.')
        for args in (["item", "delete", "Pay", "--budget", "Home"],
                     ["item", "edit", "Pay", "--budget", self.home, "--amount", "2"]):
            with self.subTest(args=args):
                self.assertRefused(args, message)
        # Within one kind, as a skip names it, the name is the income's alone.
        self.cli.ok("update", "--budget", "Home", "--date", "2024-03-31",
                    "--skip", "income:Pay:2024-01-31")

    def test_a_skip_names_its_item_by_key_or_name(self):
        # Three like budgets rolled forward: skipping the first pay by its key or by its name
        # leaves the same beginning balance, and one that skipping nothing does not.
        balances = {}
        for skip in ("key", "name", None):
            budget = self.add_budget(f"Rolled {skip}")
            pay = self.add_item(budget, "income", "Pay")
            skips = [] if skip is None else [
                "--skip", f"income:{pay if skip == 'key' else 'Pay'}:2024-01-31"]
            self.cli.ok("update", "--budget", f"Rolled {skip}", "--date", "2024-03-31", *skips)
            balances[skip] = {row[0]: row[4] for row in self.cli.ok("budget", "list")}[budget]
        self.assertEqual(balances["key"], balances["name"])
        self.assertNotEqual(balances["key"], balances[None])
        self.assertRefused(["update", "--budget", "Home", "--date", "2024-05-31",
                            "--skip", "expense:Pay:2024-01-31"],
                           'The budget "Home" has no item with the key or the name "Pay".')

if __name__ == "__main__":
    unittest.main()
