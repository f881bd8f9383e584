"""`report` in every format and `export`, each file read back by a reader no one here wrote
(pdftotext, xml.etree, xlrd, html.parser, wmf2svg, the csv module; a small RTF parser), finding
every ledger row; the Tallowby file byte for byte."""

import subprocess
import sys
import unittest
from datetime import date
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

from harness import CliTestCase
from oracle import short_date

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "reports"))
import read_export  # noqa: E402  (beside the writers' own tests)

FORMATS = ("pdf", "xml", "xls", "htm", "wmf", "csv", "txt", "rtf")


def money(text):
    """A plain amount as the United States locale shows money: $1,234.50, ($45.10)."""
    cents = Decimal(text).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    shown = f"${abs(cents):,.2f}"
    return f"({shown})" if cents < 0 else shown


def read_pdf(path):
    """The lines of a PDF as pdftotext lays them out, split where texts stand apart."""
    import re
    done = subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True,
                          text=True, check=True)
    pages = done.stdout.count("\f") or 1
    rows = [re.split(r"\s{2,}", line.strip()) for line in done.stdout.replace("\f", "\n")
            .split("\n") if line.strip()]
    return {"rows": rows, "pages": pages}


def read(fmt, path):
    if fmt == "pdf":
        return read_pdf(path)
    # A file its reader refuses raises here, and the test fails.
    return read_export.read(fmt, str(path))


class ExportReportTest(CliTestCase):
    def setUp(self):
        super().setUp()
        self.out = self.cli.root / "out"
        self.out.mkdir()
        self.budget = self.add_budget(name="Household", begin="2024-01-01", end="2024-12-31",
                                      balance="250")
        # Weekly pay over a year gives a ledger of several report pages.
        self.add_item(self.budget, "income", "Salary", "2024-01-05", "2024-12-31", "Weekly",
                      "1500")
        self.add_item(self.budget, "expense", "Rent, flat & garage", "2024-01-01", "2024-12-31",
                      "Monthly", "2845.10")
        self.add_item(self.budget, "expense", "Nothing due", "2024-06-01", "2024-06-01", "Once",
                      "0")

    def ledger(self, budget=None):
        """The ledger rows as the report shows them: date, name, amount, running balance."""
        rows = self.cli.ok("ledger", "--budget", budget or self.budget)
        return [(short_date(date.fromisoformat(d)), name, money(amount), money(total))
                for d, name, amount, total in rows[:-1]], money(rows[-1][1])

    def test_report_in_every_format_holds_every_ledger_row(self):
        rows, ending = self.ledger()
        self.assertGreater(len(rows), 60)
        for fmt in FORMATS:
            with self.subTest(format=fmt):
                path = self.out / f"budget.{fmt}"
                self.cli.ok("report", "--budget", self.budget, "--format", fmt, path)
                found = read(fmt, path)
                lines = [tuple(r) for r in found["rows"]]
                # Every ledger row is one line of the report, in ledger order.
                self.assertEqual([line for line in lines if line in set(rows)], rows)
                self.assertIn(("Fenmoor Report",), lines)
                self.assertIn(("Date", "Name", "Amount", "Total"), lines)
                self.assertEqual(lines[-1], ("Ending Balance:", ending))
                if fmt in ("pdf", "wmf", "txt", "rtf"):
                    self.assertGreaterEqual(found["pages"], 2)

    def test_metafiles_are_one_file_a_page_and_a_name_is_kept_as_typed(self):
        self.cli.ok("report", "--budget", self.budget, "--format", "wmf", self.out / "pages.wmf")
        self.cli.ok("report", "--budget", self.budget, "--format", "txt", self.out / "budget")
        names = sorted(p.name for p in self.out.iterdir())
        pages = read("wmf", self.out / "pages.wmf")["pages"]
        self.assertGreaterEqual(pages, 2)
        self.assertEqual(names, sorted(["budget", "pages.wmf"] +
                                       [f"pages_{n}.wmf" for n in range(2, pages + 1)]))

    def test_a_ledger_of_only_its_beginning_balance_gives_the_entry_and_the_summary(self):
        empty = self.add_budget(name="Empty", begin="2024-01-01", end="2024-01-31", balance="0")
        for fmt in ("xls", "csv", "rtf"):
            with self.subTest(format=fmt):
                path = self.out / f"empty.{fmt}"
                self.cli.ok("report", "--budget", empty, "--format", fmt, path)
                lines = [tuple(r) for r in read(fmt, path)["rows"]]
                self.assertEqual(lines[-2:], [("01/01/2024", "Beginning Balance", "$0.00",
                                               "$0.00"), ("Ending Balance:", "$0.00")])

    def tallowby(self, rows):
        lines = ["Date\aPay Type\aPayee\aMemo\aDeposit\aWithdraw\aBalance\aCleared\a"]
        for day, name, amount, _ in rows:
            withdrawal = amount.startswith("(")
            shown = amount.strip("()")
            lines.append("\a".join([day, "Import" if withdrawal else "", name, "",
                                    "" if withdrawal else shown, shown if withdrawal else "",
                                    "", "\u00fe"]) + "\a")
        return "".join(line + "\r\n" for line in lines).encode("cp1252")

    def test_tallowby_file_byte_for_byte_in_the_settings_date_format(self):
        for fmt in ("mm/dd/yyyy", "dd/mm/yyyy", "dd/mmm/yy"):
            with self.subTest(format=fmt):
                self.cli.set_short_date_format(fmt)
                path = self.out / "budget.tlw"
                self.cli.ok("export", "--budget", self.budget, "--format", "tlw", path)
                rows = [(short_date(date.fromisoformat(d), fmt), name, money(amount), total)
                        for d, name, amount, total in
                        self.cli.ok("ledger", "--budget", self.budget)[:-1]]
                self.assertEqual(path.read_bytes(), self.tallowby(rows))
        # The zero expense is a deposit of $0.00.
        self.assertIn(b"\a\aNothing due\a\a$0.00\a\a\a\xfe\a\r\n", path.read_bytes())

    def test_a_stored_date_format_the_window_would_refuse_gives_its_default(self):
        # The main window shows mm/dd/yyyy for a stored format without a whole date; so do the
        # files written here.
        lone = self.add_budget(name="Lone", begin="2024-03-05", end="2024-12-31", balance="10")
        for fmt in ("yyyy", "dd/mm", ""):
            with self.subTest(format=fmt):
                self.cli.set_short_date_format(fmt)
                path = self.out / "lone.tlw"
                self.cli.ok("export", "--budget", lone, "--format", "tlw", path)
                self.assertIn(b"\r\n03/05/2024\a\aBeginning Balance\a", path.read_bytes())
                self.cli.ok("report", "--budget", lone, "--format", "csv", self.out / "lone.csv")
                rows = [tuple(r) for r in read("csv", self.out / "lone.csv")["rows"]]
                self.assertIn(("03/05/2024", "Beginning Balance", "$10.00", "$10.00"), rows)

    def test_tallowby_file_of_a_ledger_with_only_its_beginning_balance(self):
        lone = self.add_budget(name="Lone", begin="2024-03-05", end="2024-12-31", balance="-45.1")
        path = self.out / "lone.tlw"
        self.cli.ok("export", "--budget", lone, "--format", "tlw", path)
        self.assertEqual(path.read_bytes(),
                         b"Date\aPay Type\aPayee\aMemo\aDeposit\aWithdraw\aBalance\aCleared\a\r\n"
                         b"03/05/2024\aImport\aBeginning Balance\a\a\a$45.10\a\a\xfe\a\r\n")

    def test_html_export_is_the_ledger_grid_in_its_stored_layout(self):
        rows, _ = self.ledger()
        path = self.out / "grid.htm"
        self.cli.ok("export", "--budget", self.budget, "--format", "html", path)
        table = read_export.html_rows(path.read_bytes())
        self.assertEqual(table[0], ["Date", "Name", "Amount", "Total"])
        self.assertEqual([tuple(r) for r in table[1:]], rows)
        self.assertIn(b'<table border="1"', path.read_bytes())

        # The columns the user moved stay moved; a column the layout lacks comes last.
        (self.cli.config / "Fenmoor.ini").write_text(
            "[Budget%20Grid]\nCount=2\nColumn1=BudgetTotal;;10;;Total\n"
            "Column2=BudgetName;;35;;Name\n")
        self.cli.ok("export", "--budget", self.budget, "--format", "html", path)
        table = read_export.html_rows(path.read_bytes())
        self.assertEqual(table[0], ["Total", "Name", "Date", "Amount"])
        self.assertEqual(tuple(table[1]), (rows[0][3], rows[0][1], rows[0][0], rows[0][2]))

    def test_refusals(self):
        locked = self.add_budget(name="Locked")
        self.cli.ok("budget", "password", locked, "--new", "secret")
        cases = [
            (["export", "--budget", self.budget, "--format", "csv", self.out / "x"], 2, ""),
            (["report", "--budget", self.budget, "--format", "html", self.out / "x"], 2, ""),
            (["report", "--budget", self.budget, "--format", "pdf"], 2, ""),
            (["report", "--budget", locked, "--format", "txt", self.out / "x"], 1,
             "Password incorrect.  Try again!"),
            (["export", "--budget", self.budget, "--format", "tlw",
              self.out / "missing" / "x.tlw"], 1, "Cannot create file"),
            (["report", "--budget", self.budget, "--format", "xls",
              self.out / "missing" / "x.xls"], 1, "Cannot create file"),
        ]
        for args, code, message in cases:
            with self.subTest(args=args[:4]):
                result = self.cli.run(*args)
                self.assertEqual(result.code, code, result)
                self.assertIn(message, result.err)
        self.assertEqual(list(self.out.iterdir()), [])
        # With its password a protected budget is reported.
        self.cli.ok("report", "--budget", locked, "--format", "txt", "--password", "secret",
                    self.out / "locked.txt")
        self.assertTrue((self.out / "locked.txt").exists())


if __name__ == "__main__":
    unittest.main()
