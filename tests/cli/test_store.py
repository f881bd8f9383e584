"""The data folder: creating and checking a store, damaged stores, and deleting a budget."""

import sqlite3
import unittest

from harness import TABLE_FILES, CliTestCase, new_cli


class InitTest(unittest.TestCase):
    def setUp(self):
        self.cli = new_cli(self)

    def make_store(self):
        """A store with one budget and one item, and its bytes."""
        self.cli.ok("init")
        budget = self.cli.new_key("budget", "add", "--name", "Home", "--begin", "2024-01-01",
                                  "--end", "2024-12-31", "--balance", "10")
        self.cli.ok("item", "add", "income", "--budget", budget, "--name", "Pay", "--begin",
                    "2024-01-01", "--end", "2024-03-01", "--interval", "Monthly", "--amount", "5")
        return self.cli.snapshot()

    def test_init_makes_an_empty_store_in_an_empty_folder(self):
        result = self.cli.run("init")
        self.assertEqual((result.code, result.out, result.err), (0, "", ""))
        self.assertEqual(sorted(self.cli.snapshot()), sorted(TABLE_FILES))
        self.assertEqual(self.cli.ok("budget", "list"), [])

    def test_init_on_a_complete_store_changes_nothing(self):
        before = self.make_store()
        result = self.cli.run("init")
        self.assertEqual((result.code, result.out, result.err), (0, "", ""))
        self.assertEqual(self.cli.snapshot(), before)

    def test_missing_table_file_is_named_and_nothing_is_created(self):
        for name in TABLE_FILES[::2]:
            with self.subTest(missing=name):
                for path in self.cli.data.iterdir():
                    path.unlink()
                self.make_store()
                (self.cli.data / name).unlink()
                damaged = self.cli.snapshot()
                for args in (["init"], ["budget", "list"]):
                    result = self.cli.run(*args)
                    self.assertEqual(result.code, 1, result)
                    self.assertIn(name, result.err)
                    self.assertEqual(self.cli.snapshot(), damaged)

    def test_missing_index_file_is_made_again(self):
        before = self.make_store()
        listing = self.cli.ok("budget", "list")
        for name in TABLE_FILES[1::2]:
            with self.subTest(missing=name):
                (self.cli.data / name).unlink()
                self.cli.ok("init")
                self.assertEqual(sorted(self.cli.snapshot()), sorted(before))
                self.assertTrue((self.cli.data / name).read_bytes())
                self.assertEqual(self.cli.ok("budget", "list"), listing)

    def test_damaged_ledger_table_is_named(self):
        self.make_store()
        budget = self.cli.ok("budget", "list")[0][0]
        (self.cli.data / "budget.dat").write_bytes(bytes(range(256)) * 40)
        damaged = self.cli.snapshot()
        for args in (["init"], ["budget", "list"], ["ledger", "--budget", budget]):
            with self.subTest(args=args):
                result = self.cli.run(*args)
                self.assertEqual(result.code, 1, result)
                self.assertIn("budget.dat", result.err)
                self.assertEqual(self.cli.snapshot(), damaged)

    def test_commands_need_a_store(self):
        result = self.cli.run("budget", "list")
        self.assertEqual(result.code, 1, result)
        self.assertTrue(result.err.strip())
        self.assertEqual(list(self.cli.data.iterdir()), [])


class BudgetDeleteTest(CliTestCase):
    def rows_of(self, budget):
        with sqlite3.connect(self.cli.data / "file.dat") as db:
            for table in ("income", "expense", "budget"):
                db.execute(f"ATTACH ? AS {table}", (str(self.cli.data / f"{table}.dat"),))
            return sum(db.execute(f"SELECT count(*) FROM {table} WHERE FileID = ?",
                                  (budget,)).fetchone()[0]
                       for table in ("File", "Income", "Expense", "Budget"))

    def views(self, budget):
        return (self.cli.ok("ledger", "--budget", budget),
                self.cli.ok("item", "list", "--budget", budget))

    def test_deleting_a_budget_leaves_the_others_alone(self):
        budgets = []
        for name in ("First", "Second", "Third"):
            budget = self.add_budget(name)
            self.add_item(budget, "income", "Pay", "2024-01-31", "2024-12-31", "Monthly", "100")
            self.add_item(budget, "expense", "Rent", "2024-02-29", "2024-12-31", "Weekly", "20")
            budgets.append(budget)
        listing = self.cli.ok("budget", "list")
        kept = {b: self.views(b) for b in (budgets[0], budgets[2])}
        self.assertGreater(self.rows_of(budgets[1]), 1)

        self.cli.ok("budget", "delete", budgets[1])

        self.assertEqual(self.cli.ok("budget", "list"), [listing[0], listing[2]])
        self.assertEqual({b: self.views(b) for b in kept}, kept)
        self.assertEqual(self.rows_of(budgets[1]), 0)
        self.assertEqual(self.cli.run("ledger", "--budget", budgets[1]).code, 1)


if __name__ == "__main__":
    unittest.main()
