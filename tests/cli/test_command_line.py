"""Help and version: what a new user reads before the first command."""

import re
import unittest

from harness import new_cli

# Every command, as the general help lists them.
COMMANDS = ["init", "budget add", "budget list", "budget edit", "budget delete",
            "budget password", "item add", "item edit", "item delete", "item list",
            "occurrence change", "occurrence skip", "occurrence restore", "occurrence list",
            "ledger", "summary", "chart", "update", "save-as", "backup", "restore", "export",
            "report", "completion"]

USAGE = "usage: fenmoor-cli [--data DIR] "


def listed_commands(help_text):
    """The names in the help's list of commands."""
    section = help_text.split("\nCommands:\n", 1)[1].split("\n\n", 1)[0]
    return [m.group(1) for m in re.finditer(r"^  (\S+(?: \S+)?)  ", section, re.M)]


def listed_options(help_text):
    """The option names in the help's list of options."""
    section = help_text.split("\nOptions:\n", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"^  (?:-h, )?(--[a-z-]+)", section, re.M)


class HelpTest(unittest.TestCase):
    def setUp(self):
        # No store: help and version need none, and make none.
        self.cli = new_cli(self)

    def ok_without_store(self, *args):
        result = self.cli.run(*args)
        self.assertEqual((result.code, result.err), (0, ""), result)
        self.assertEqual(self.cli.snapshot(), {})
        return result.out

    def test_the_general_help_lists_every_command(self):
        for args in (["--help"], ["-h"], ["frobnicate", "--help"]):
            with self.subTest(args=args):
                text = self.ok_without_store(*args)
                self.assertTrue(text.startswith(USAGE + "COMMAND"), text)
                self.assertEqual(listed_commands(text), COMMANDS)
                self.assertEqual(listed_options(text), ["--data", "--help", "--version"])

    def test_a_group_lists_its_commands(self):
        text = self.ok_without_store("budget", "--help")
        self.assertTrue(text.startswith(USAGE + "budget add|list|edit|delete|password ...\n"))
        self.assertEqual(listed_commands(text), [c for c in COMMANDS if c.startswith("budget ")])

    def test_each_command_describes_itself_and_its_options(self):
        for command in COMMANDS:
            with self.subTest(command=command):
                for place in ("end", "start"):
                    words = command.split()
                    args = words + ["--help"] if place == "end" else ["--help"] + words
                    text = self.ok_without_store(*args)
                    self.assertEqual(text, self.cli.run(*words, "-h").out)
                usage, blank, description = text.splitlines()[:3]
                self.assertTrue(usage.startswith(USAGE + command), usage)
                self.assertEqual(blank, "")
                self.assertTrue(description[:1].isupper(), description)
                options = listed_options(text)
                self.assertEqual(options[-3:], ["--data", "--help", "--version"])
                # Every option of the usage line is described.
                in_usage = re.findall(r"(--[a-z-]+)", usage[len(USAGE):])
                self.assertLessEqual(set(in_usage), set(options))
                # The help fits a terminal where the words allow.
                for line in text.splitlines()[1:]:
                    self.assertTrue(len(line) < 80 or " " not in line.strip(), line)

    def test_help_wins_over_what_else_is_wrong(self):
        text = self.ok_without_store("ledger", "--frob", "--help")
        self.assertTrue(text.startswith(USAGE + "ledger --budget"))

    def test_version(self):
        for args in (["--version"], ["ledger", "--version"]):
            with self.subTest(args=args):
                self.assertRegex(self.ok_without_store(*args),
                                 r"^fenmoor-cli \d+\.\d+\.\d+\.\d+\n$")


if __name__ == "__main__":
    unittest.main()
