"""Protected budgets: which commands ask for the password, and how it is kept."""

import sqlite3
import unittest

from harness import PASSWORD_INCORRECT, PASSWORD_VARIABLE, CliTestCase

OLD_PASSWORD_MISMATCH = "The information in the Old Password\rentry box does not match.  Try again!"
NEW_PASSWORD_MISMATCH = "The information in the New Password\rentry boxes do not match.  Try again!"
WARNING = "fenmoor-cli: warning: a password on the command line can be read by every user"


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


class PasswordSourceTest(CliTestCase):
    """Where a protected budget's password comes from, besides the command line."""

    def setUp(self):
        super().setUp()
        self.budget = self.add_budget()
        self.add_item(self.budget)
        self.cli.ok("budget", "password", self.budget, "--new", "Secret1")
        self.ledger = ["ledger", "--budget", self.budget]
        self.expected = self.cli.ok(*self.ledger, "--password", "Secret1")

    def file(self, text, name="password"):
        path = self.cli.root / name
        path.write_bytes(text.encode())
        return str(path)

    def assertOpens(self, args, env=None, warned=False):
        result = self.cli.run(*args, env=env)
        self.assertEqual((result.code, result.rows()), (0, self.expected), result)
        lines = result.err.splitlines()
        self.assertEqual(len(lines), 1 if warned else 0, result)
        if warned:
            self.assertTrue(lines[0].startswith(WARNING), result)

    def test_each_source_gives_the_password(self):
        cases = [
            (["--password-file", self.file("Secret1\n")], {}),
            (["--password-file", self.file("Secret1")], {}),
            (["--password-file", self.file("Secret1\r\n")], {}),
            (["--password-file", self.file("Secret1\nOther\n")], {}),
            ([], {PASSWORD_VARIABLE: "Secret1"}),
        ]
        for args, env in cases:
            with self.subTest(args=args, env=env):
                self.assertOpens(self.ledger + args, env)

    def test_the_command_line_comes_before_the_environment(self):
        right, wrong = self.file("Secret1\n", "right"), self.file("secret1\n", "wrong")
        cases = [
            (["--password-file", right], "nope", True),
            (["--password-file", wrong], "Secret1", False),
            (["--password", "Secret1"], "nope", True),
            (["--password", "nope"], "Secret1", False),
            ([], "", False),  # set but empty: no password
        ]
        for args, variable, opens in cases:
            with self.subTest(args=args, variable=variable):
                env = {PASSWORD_VARIABLE: variable}
                if opens:
                    self.assertOpens(self.ledger + args, env, warned="--password" in args)
                else:
                    result = self.cli.run(*self.ledger, *args, env=env)
                    self.assertEqual(result.code, 1, result)
                    self.assertEqual(result.err.splitlines()[-1], PASSWORD_INCORRECT, result)

    def test_a_password_on_the_command_line_warns_once(self):
        self.assertOpens(self.ledger + ["--password", "Secret1"], warned=True)
        result = self.cli.run("budget", "password", self.budget, "--old", "Secret1", "--new", "x")
        self.assertEqual(result.code, 0, result)
        self.assertEqual(len(result.err.splitlines()), 1, result)
        self.assertTrue(result.err.startswith(WARNING), result)

    def test_unusable_password_options_are_refused(self):
        missing = str(self.cli.root / "missing")
        result = self.assertRefused(self.ledger + ["--password-file", missing], None)
        self.assertTrue(result.err.startswith("Cannot read the password file"), result)
        for args in (["--password-file", self.file("Secret1"), "--password", "Secret1"],
                     ["--password-file"]):
            with self.subTest(args=args):
                self.assertRefused(self.ledger + args, None, code=2)
        budget_password = ["budget", "password", self.budget]
        self.assertRefused(budget_password + ["--old-file", missing], None)
        self.assertRefused(budget_password + ["--new-file", self.file("x"), "--new", "x"], None,
                           code=2)

    def test_a_terminal_is_asked_without_echo(self):
        prompt = 'Password of the budget "Home": '
        result = self.cli.run_on_terminal(*self.ledger, answers=["Secret1"])
        self.assertEqual((result.code, result.rows()), (0, self.expected), result)
        # The line break after the answer shows; the answer does not.
        self.assertEqual(result.err, prompt + "\n", result)

        result = self.cli.run_on_terminal(*self.ledger, answers=["secret1"])
        self.assertEqual((result.code, result.out), (1, ""), result)
        self.assertEqual(result.err, prompt + "\n" + PASSWORD_INCORRECT + "\n", result)

        # A password from elsewhere asks nothing.
        result = self.cli.run_on_terminal(*self.ledger, env={PASSWORD_VARIABLE: "Secret1"})
        self.assertEqual((result.code, result.err), (0, ""), result)

    def test_budget_password_asks_for_the_old_one_and_the_new_one_twice(self):
        change = ["budget", "password", self.budget]
        old_prompt = 'Old password of the budget "Home": \n'
        new_prompts = "New password: \nNew password again: \n"
        cases = [
            # answers, what the terminal shows, the password afterwards
            (["Secret1", "New1", "Other"],
             old_prompt + new_prompts + NEW_PASSWORD_MISMATCH.replace("\r", "\n") + "\n",
             "Secret1"),
            (["wrong"], old_prompt + OLD_PASSWORD_MISMATCH.replace("\r", "\n") + "\n",
             "Secret1"),
            (["Secret1", "New1", "New1"], old_prompt + new_prompts, "New1"),
        ]
        for answers, shown, after in cases:
            with self.subTest(answers=answers):
                result = self.cli.run_on_terminal(*change, answers=answers)
                self.assertEqual(result.err, shown, result)
                self.assertEqual(result.code, 0 if after == "New1" else 1, result)
                for secret in answers:
                    if secret:
                        self.assertNotIn(secret, result.err)
                self.assertOpensWith(after)
        # Without protection there is no old password to ask for.
        self.cli.ok(*change, "--old-file", self.file("New1"))
        result = self.cli.run_on_terminal(*change, answers=["Fresh", "Fresh"])
        self.assertEqual((result.code, result.err), (0, new_prompts), result)
        self.assertOpensWith("Fresh")

    def assertOpensWith(self, password):
        self.assertOpens(self.ledger, {PASSWORD_VARIABLE: password})

    def test_budget_password_reads_files_and_the_environment(self):
        change = ["budget", "password", self.budget]
        self.assertRefused(change + ["--old-file", self.file("wrong"), "--new-file",
                                     self.file("x", "new")], OLD_PASSWORD_MISMATCH)
        self.cli.ok(*change, "--old-file", self.file("Secret1\n"), "--new-file",
                    self.file(" New1 \nignored\n", "new"))
        self.assertOpensWith("New1")
        result = self.cli.run(*change, "--new-file", self.file("Two", "new"),
                              env={PASSWORD_VARIABLE: "New1"})
        self.assertEqual((result.code, result.err), (0, ""), result)
        self.assertOpensWith("Two")


if __name__ == "__main__":
    unittest.main()
