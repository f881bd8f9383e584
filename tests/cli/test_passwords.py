"""Protected budgets: which commands ask for the password, and how it is kept."""

import sqlite3
import unittest

from harness import PASSWORD_INCORRECT, CliTestCase

OLD_PASSWORD_MISMATCH = "The information in the Old Password\rentry box does not match.  Try again!"


class PasswordTest(CliTestCase):
    def setUp(self):
        super().setUp()
        self.budget = self.add_budget()
        self.item = self.add_item(self.budget)
        self.cli.ok("budget", "password", self.budget, "--new", "Secret1")

    def stored_password(self, budget):
        with sqlite3.connect(self.cli.data / "file.dat") as db:
            return db.execute("SELECT FilePW FROM File WHERE FileID = ?", (budget,)).fetchone()[0]

    def protected(self, budget):
        return {row[0]: row[5] for row in self.cli.ok("budget", "list")}[budget] == "yes"

    def test_every_command_on_the_budget_needs_the_password(self):
        commands = [
            ["ledger", "--budget", self.budget],
            ["item", "list", "--budget", self.budget],
            ["item", "add", "expense", "--budget", self.budget, "--name", "Rent", "--begin",
             "2024-02-01", "--end", "2024-05-01", "--interval", "Monthly", "--amount", "5"],
            ["item", "edit", self.item, "--amount", "7"],
            ["budget", "edit", self.budget, "--name", "Renamed"],
            ["item", "delete", self.item],
            ["budget", "delete", self.budget],
        ]
        for args in commands:
            with self.subTest(args=args[:2]):
                for wrong in ([], ["--password", "secret1"], ["--password", "Secret 1"]):
                    self.assertRefused(args + wrong, PASSWORD_INCORRECT)
                self.cli.ok(*args, "--password", "Secret1")
        self.assertEqual(self.cli.ok("budget", "list"), [])

    def test_the_password_is_kept_only_as_a_hash(self):
        other = self.add_budget("Other")
        self.cli.ok("budget", "password", other, "--new", "Secret1")
        stored = [self.stored_password(self.budget), self.stored_password(other)]
        for value in stored:
            self.assertTrue(value)
            self.assertNotIn("Secret1", value)
        self.assertNotIn(b"Secret1", (self.cli.data / "file.dat").read_bytes())
        self.assertNotEqual(stored[0], stored[1], "the same password gives the same hash")
        self.assertTrue(self.protected(self.budget))

    def test_changing_needs_the_old_password(self):
        for old in ([], ["--old", "secret1"], ["--old", "Secret 1"]):
            with self.subTest(old=old):
                self.assertRefused(["budget", "password", self.budget, "--new", "x"] + old,
                                   OLD_PASSWORD_MISMATCH)
        self.cli.ok("budget", "password", self.budget, "--old", "Secret1", "--new", "Other")
        self.assertRefused(["ledger", "--budget", self.budget, "--password", "Secret1"],
                           PASSWORD_INCORRECT)
        self.cli.ok("ledger", "--budget", self.budget, "--password", "Other")

    def test_blanks_around_a_password_are_no_part_of_it(self):
        # Trimmed when set and when checked alike, so the password as the user chose it works.
        self.cli.ok("budget", "password", self.budget, "--old", " Secret1 ", "--new", "  pw 1 ")
        self.assertRefused(["ledger", "--budget", self.budget, "--password", "pw1"],
                           PASSWORD_INCORRECT)
        self.cli.ok("ledger", "--budget", self.budget, "--password", "  pw 1 ")
        self.cli.ok("ledger", "--budget", self.budget, "--password", "pw 1")

    def test_a_plain_password_of_an_older_store_becomes_a_hash_when_it_first_opens(self):
        with sqlite3.connect(self.cli.data / "file.dat") as db:
            db.execute("UPDATE File SET FilePW = 'plain' WHERE FileID = ?", (self.budget,))
        self.assertRefused(["ledger", "--budget", self.budget, "--password", "other"],
                           PASSWORD_INCORRECT)
        self.assertEqual(self.stored_password(self.budget), "plain")
        self.cli.ok("ledger", "--budget", self.budget, "--password", "plain")
        self.assertTrue(self.stored_password(self.budget).startswith("pbkdf2-sha256$"))
        self.cli.ok("ledger", "--budget", self.budget, "--password", "plain")

    def test_empty_new_password_removes_protection(self):
        for new in (["--new", ""], []):
            with self.subTest(new=new):
                self.cli.ok("budget", "password", self.budget, "--old", "Secret1", *new)
                self.assertFalse(self.protected(self.budget))
                self.assertFalse(self.stored_password(self.budget))
                self.cli.ok("ledger", "--budget", self.budget)
                self.cli.ok("budget", "password", self.budget, "--new", "Secret1")

    def test_more_than_eight_characters_are_refused(self):
        self.assertRefused(["budget", "password", self.budget, "--old", "Secret1", "--new",
                            "123456789"], None)
        self.cli.ok("ledger", "--budget", self.budget, "--password", "Secret1")

    def test_editing_the_budget_keeps_its_password(self):
        self.cli.ok("budget", "edit", self.budget, "--name", "Renamed", "--balance", "5",
                    "--password", "Secret1")
        self.assertTrue(self.protected(self.budget))
        self.assertRefused(["ledger", "--budget", self.budget], PASSWORD_INCORRECT)


if __name__ == "__main__":
    unittest.main()
