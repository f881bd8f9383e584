"""The money ahead: the balance to keep at least, the summary and the balance chart."""

import struct
import subprocess

from harness import CliTestCase, assert_json_matches, options


class BalanceTest(CliTestCase):
    def household(self, keep=None):
        """A budget that dips below zero on 2026-12-05 and recovers on 2027-01-01."""
        extra = [] if keep is None else ["--keep-at-least", keep]
        budget = self.cli.new_key("budget", "add", *options(
            {"name": "House", "begin": "2026-12-01", "end": "2027-01-10", "balance": "160"}),
            *extra)
        self.add_item(budget, "expense", "Rent", "2026-12-05", "2026-12-05", "Once", "400")
        self.add_item(budget, "expense", "Food", "2026-12-05", "2026-12-19", "Weekly", "50")
        self.add_item(budget, "income", "Pay", "2027-01-01", "2027-01-01", "Once", "1000")
        return budget

    def test_keep_at_least_is_listed_set_changed_and_removed(self):
        budget = self.household(keep="500")
        self.assertEqual(self.cli.ok("budget", "list")[0][6], "500")
        for given, listed in (("75.5", "75.5"), ("none", "-"), ("-20", "-20")):
            with self.subTest(given=given):
                self.cli.ok("budget", "edit", budget, "--keep-at-least", given)
                self.assertEqual(self.cli.ok("budget", "list")[0][6], listed)
        # An edit without the option keeps the amount.
        self.cli.ok("budget", "edit", budget, "--name", "Home")
        self.assertEqual(self.cli.ok("budget", "list")[0][6], "-20")
        self.assertRefused(["budget", "edit", budget, "--keep-at-least", "lots"],
                           "'lots' is not a valid amount.")
        # "none" means none only where an amount can be taken away.
        self.assertRefused(["budget", "add", *options({"name": "B", "begin": "2026-01-01",
                                                       "end": "2026-02-01", "balance": "0"}),
                            "--keep-at-least", "none"], "'none' is not a valid amount.")

    def test_summary_prints_the_four_lines(self):
        budget = self.household(keep="500")
        # Running totals: 160 | 110 -290 (Dec 5) | -340 (12) | -390 (19) | 610 (Jan 1).
        self.assertEqual(self.cli.ok("summary", "--budget", budget), [
            ["lowest", "2026-12-19", "-390"],
            ["below-zero", "2026-12-05", "27"],    # Dec 5 to Dec 31
            ["below-keep", "2026-12-01", "31"],    # every day of December
            ["ending", "610"],
        ])
        self.cli.ok("budget", "edit", budget, "--keep-at-least", "none")
        self.assertEqual(self.cli.ok("summary", "--budget", budget)[2], ["below-keep", "-", "0"])

    def test_summary_takes_the_budget_by_name_and_prints_json(self):
        self.household(keep="500")
        document = assert_json_matches(self, self.cli, ["summary", "--budget", "House"])
        lines = {line.pop("line"): line for line in document}
        self.assertEqual(lines, {"lowest": {"date": "2026-12-19", "amount": "-390"},
                                 "below-zero": {"date": "2026-12-05", "days": "27"},
                                 "below-keep": {"date": "2026-12-01", "days": "31"},
                                 "ending": {"amount": "610"}})
        self.cli.ok("budget", "edit", "House", "--keep-at-least", "none")
        document = assert_json_matches(self, self.cli, ["summary", "--budget", "House"])
        self.assertEqual(document[2], {"line": "below-keep", "date": None, "days": "0"})
        self.assertRefused(["summary", "--budget", "Flat", "--json"],
                           'No budget has the key or the name "Flat".')

    def test_summary_of_a_protected_budget_needs_its_password(self):
        budget = self.household()
        self.cli.ok("budget", "password", budget, "--new", "pw")
        self.assertRefused(["summary", "--budget", budget], "Password incorrect.  Try again!")
        self.assertEqual(self.cli.ok("summary", "--budget", budget, "--password", "pw")[3],
                         ["ending", "610"])

    def test_chart_writes_a_png_of_the_size_asked_or_a_pdf_page(self):
        budget = self.household(keep="500")
        for name, size, width, height in (("c.png", [], 800, 600),
                                          ("c.PNG", ["--size", "1024x300"], 1024, 300)):
            with self.subTest(name=name):
                path = self.cli.root / name
                self.cli.ok("chart", "--budget", budget, path, *size)
                data = path.read_bytes()
                self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", data[16:24]), (width, height))
        pdf = self.cli.root / "c.pdf"
        self.cli.ok("chart", "--budget", "House", pdf)  # by its name
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        # The axes' dates and amounts are text in the PDF.
        for expected in ("12/01/2026", "01/05/2027", "($300.00)", "Keep at least $500.00"):
            self.assertIn(expected, text)

    def test_chart_refuses_bad_files_and_sizes_without_writing(self):
        budget = self.household()
        for args, says in (
                ([self.cli.root / "c.svg"], "the chart's file must end in .png or .pdf"),
                ([self.cli.root / "c.png", "--size", "800"], "--size must be WIDTHxHEIGHT"),
                ([self.cli.root / "c.png", "--size", "0x600"], "--size must be WIDTHxHEIGHT")):
            with self.subTest(args=args[1:]):
                result = self.cli.run("chart", "--budget", budget, *args)
                self.assertEqual(result.code, 2, result)
                self.assertIn(says, result.err)
                self.assertEqual(list(self.cli.root.glob("c.*")), [])
        result = self.cli.run("chart", "--budget", "nosuchkey", self.cli.root / "c.png")
        self.assertEqual(result.code, 1, result)
        self.assertEqual(list(self.cli.root.glob("c.*")), [])
