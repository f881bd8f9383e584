"""Names that would forge output or lose bytes are refused before anything is stored."""

import os
import subprocess

from harness import CliTestCase, cli_path

CONTROL = "Budget Name cannot hold control characters such as line breaks, tabs or escapes."


class NameInputTest(CliTestCase):
    def test_control_characters_and_bad_bytes_in_names_are_refused(self):
        budget = self.add_budget("Home")
        cases = {
            "forged row": ("Home\nzFORGED\t2024-01-01", CONTROL),
            "tab": ("Ho\tme", CONTROL),
            "escape": ("\x1b[31mRed", CONTROL),
            "delete": ("a\x7f", CONTROL),
        }
        for what, (name, message) in cases.items():
            with self.subTest(what):
                self.assertRefused(["budget", "add", "--name", name, "--begin", "2024-01-01",
                                    "--end", "2024-12-31", "--balance", "0"], message)
                self.assertRefused(["budget", "edit", budget, "--name", name], message)
                self.assertRefused(
                    ["item", "add", "income", "--budget", budget, "--name", name, "--begin",
                     "2024-02-01", "--end", "2024-03-01", "--interval", "Monthly", "--amount",
                     "1"], message.replace("Budget", "Income"))
        # Bytes that are not UTF-8 would be stored with a replacement character in their place.
        before = self.cli.snapshot()
        result = subprocess.run(
            [os.fsencode(cli_path()), b"--data", os.fsencode(self.cli.data), b"budget", b"add",
             b"--name", b"Caf\xe9", b"--begin", b"2024-01-01", b"--end", b"2024-12-31",
             b"--balance", b"0"], env=self.cli.env, capture_output=True)
        self.assertEqual(result.returncode, 1, result)
        self.assertIn(b"not valid UTF-8", result.stderr)
        self.assertEqual(self.cli.snapshot(), before)
        self.assertEqual([row[1] for row in self.cli.ok("budget", "list")], ["Home"])
