"""The bash completion script: what bash offers for the word under the cursor."""

import os
import shlex
import subprocess
import unittest
from pathlib import Path

from harness import cli_path, new_cli

INTERVALS = ["Once", "Weekly", "Biweekly", "15\\ Days", "28\\ Days", "30\\ Days", "Monthly",
             "Bimonthly", "Quarterly", "Annually", "Month\\ End", "Semimonthly",
             "Last\\ Business\\ Day", "Disabled"]
COMMON = ["--data", "--help", "--version"]


def script_path():
    """The script as the build leaves it, where an installation keeps it."""
    return Path(cli_path()).parent.parent / "share/bash-completion/completions/fenmoor-cli"


class CompletionTest(unittest.TestCase):
    def setUp(self):
        self.cli = new_cli(self)
        self.cli.ok("init")
        self.budget = self.cli.new_key("budget", "add", "--name", "Trip 2024", "--begin",
                                       "2024-01-01", "--end", "2024-12-31", "--balance", "0")
        self.folder = self.cli.root / "files"
        (self.folder / "sub").mkdir(parents=True)
        (self.folder / "archive.zip").write_text("")

    def complete(self, words):
        """What bash offers for the last of `words`, typed after "fenmoor-cli"."""
        words = [cli_path(), *words]
        program = (f"source {shlex.quote(str(script_path()))}\n"
                   f"COMP_WORDS=({' '.join(shlex.quote(w) for w in words)})\n"
                   f"COMP_CWORD={len(words) - 1}\n"
                   "_fenmoor_cli\n"
                   "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
        result = subprocess.run(["bash", "--norc", "--noprofile", "-c", program],
                                cwd=self.folder, env=self.cli.env, capture_output=True,
                                text=True, timeout=60)
        self.assertEqual((result.returncode, result.stderr), (0, ""), result)
        return [line for line in result.stdout.splitlines() if line]

    def test_the_build_writes_what_the_program_prints(self):
        self.assertEqual(script_path().read_text(), self.cli.run("completion").out)

    def test_words_are_completed(self):
        data = str(self.cli.data)
        cases = [
            (["bu"], ["budget"]),
            ([""], ["init", "budget", "item", "occurrence", "ledger", "summary", "chart", "update",
                    "save-as", "backup", "restore", "export", "report", "completion"]),
            (["budget", ""], ["add", "list", "edit", "delete", "password"]),
            (["budget", "l"], ["list"]),
            (["--data", data, "it"], ["item"]),
            (["item", "nothing", ""], []),
            (["--"], COMMON),
            (["ledger", "--"], ["--budget", "--json", "--password-file"] + COMMON),
            (["ledger", "--j"], ["--json"]),
            (["ledger", ""], ["--budget", "--json", "--password-file"] + COMMON),
            (["item", "add", ""], ["income", "expense"]),
            (["item", "add", "e"], ["expense"]),
            (["item", "add", "income", "--interval", ""], INTERVALS),
            (["item", "add", "income", "--interval", "1"], ["15\\ Days"]),
            (["report", "--format", "x"], ["xml", "xls"]),
            (["export", "--format", ""], ["tlw", "html"]),
            (["restore", ""], ["archive.zip", "sub"]),
            (["restore", "a"], ["archive.zip"]),
            (["--data", ""], ["sub"]),
            (["--data", data, "ledger", "--budget", ""], [self.budget, "Trip\\ 2024"]),
            (["--data", data, "budget", "edit", "T"], ["Trip\\ 2024"]),
            (["--data", data, "ledger", "--budget", self.budget, "--password-file", ""],
             ["archive.zip", "sub"]),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(self.complete(words), expected)


if __name__ == "__main__":
    unittest.main()
