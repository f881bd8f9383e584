"""Budgets rolled forward with `fenmoor-cli update` and copied with `save-as`, held against the
model in oracle.py: the listed rows, the budget's begin and balance, the items moved or removed,
the ledger and the totals."""

import os
import random
import unittest
from datetime import date, timedelta

import oracle
from harness import PASSWORD_INCORRECT, CliTestCase, assert_json_matches, options

SEED = int(os.environ.get("FENMOOR_CLI_SEED", "20240229"))
ROUNDS = 6

NAMES = ("Pay", "Rent", "Groceries", "Car loan", "Café", "Bonus",
         "Quarterly insurance premium payment")  # the last is cut in the lists
AMOUNTS = ("100", "50", "12.34", "0", "-20", "2500.5", "0.0001", "1234.5678", "33.3333")
DATE_AFTER_END = "Date must be less than the File Date of {}"


class RandomBudget:
    """One budget made through fenmoor-cli with the model beside it."""

    def __init__(self, test, rng):
        self.test, self.rng, self.cli = test, rng, test.cli
        self.model = test.model
        year = rng.choice((2023, 2024, 2028))
        self.begin = date(year, rng.randint(1, 12), 1) + timedelta(days=rng.randint(0, 60))
        self.end = self.begin + timedelta(days=rng.randint(200, 3 * 366))
        balance = rng.choice(AMOUNTS)
        name = f"Budget {rng.randint(1, 999)}"
        self.key = test.add_budget(name=name, begin=self.begin.isoformat(),
                                   end=self.end.isoformat(), balance=balance)
        self.model.add_budget(self.key, name, self.begin, self.end, oracle.parse_amount(balance))
        self.password = ""
        if rng.random() < 0.3:
            self.password = "sesame 1"
            self.cli.ok("budget", "password", self.key, "--new", self.password)
            self.model.budgets[self.key].password = self.password
        for _ in range(rng.randint(0, 9)):
            self.add_item()

    def day(self, low, high):
        """A day in [low, high], often a month's end or a bound."""
        if high <= low:
            return low
        day = low + timedelta(days=self.rng.randint(0, (high - low).days))
        pick = self.rng.random()
        if pick < 0.15:
            return low
        if pick < 0.25:
            return high
        if pick < 0.5:
            end = oracle.add_months(day.replace(day=1), 1) - timedelta(days=1)
            return min(end, high)
        return day

    def add_item(self):
        kind = self.rng.choice(("income", "expense"))
        interval = self.rng.choice(oracle.INTERVALS[kind])
        begin = self.day(self.begin, self.end)
        # Mostly ending after the begin date; now and then before it, which posts nothing.
        end = self.day(begin, self.end) if self.rng.random() < 0.9 else self.day(self.begin, begin)
        fields = {"name": self.rng.choice(NAMES), "begin": begin.isoformat(),
                  "end": end.isoformat(), "interval": interval,
                  "amount": self.rng.choice(AMOUNTS),
                  "weekend": self.rng.choice(oracle.WEEKEND_RULES)}
        key = self.cli.new_key("item", "add", kind, "--budget", self.key, *options(fields),
                               *self.password_option())
        self.model.add_item(key, kind, self.key, fields["name"], begin, end, interval,
                            oracle.parse_amount(fields["amount"]), fields["weekend"])
        self.change_occurrences(self.model.items[key])

    def change_occurrences(self, item):
        """Changes or skips a few of the item's occurrences, as real life differs from the
        plan: another amount, another day (now and then one where another occurrence falls),
        or none at all."""
        planned = item.planned()
        for day in self.rng.sample(planned, min(len(planned), self.rng.choice((0, 0, 1, 3)))):
            what = self.rng.random()
            if what < 0.3:
                self.cli.ok("occurrence", "skip", item.key, "--date", day.isoformat(),
                            *self.password_option())
                change = oracle.Change(skipped=True)
            else:
                change = oracle.Change()
                args = ["occurrence", "change", item.key, "--date", day.isoformat()]
                if what < 0.7:
                    change.amount = oracle.parse_amount(self.rng.choice(AMOUNTS))
                    args += ["--amount", oracle.number(change.amount)]
                if what > 0.5:
                    b = self.model.budgets[self.key]
                    change.day = (self.rng.choice(planned) if self.rng.random() < 0.3
                                  else self.day(b.begin, b.end))
                    args += ["--to", change.day.isoformat()]
                self.cli.ok(*args, *self.password_option())
            self.model.change_occurrence(item.key, day, change)

    def password_option(self):
        return ["--password", self.password] if self.password else []


class UpdateAndSaveAsTest(CliTestCase):

    def setUp(self):
        super().setUp()
        self.model = oracle.Model()

    def verify(self, budget_keys, context):
        """Every listing of fenmoor-cli is the model's, string for string."""
        self.assertEqual(self.cli.ok("budget", "list"), self.model.budget_rows(), context)
        for key in budget_keys:
            password = self.model.budgets[key].password
            extra = ["--password", password] if password else []
            self.assertEqual(self.cli.ok("item", "list", "--budget", key, *extra),
                             self.model.item_rows(key), context)
            self.assertEqual(self.cli.ok("ledger", "--budget", key, *extra),
                             self.model.ledger_rows(key, self.cli.entry_keys(key)), context)
            self.assertEqual(self.cli.ok("occurrence", "list", "--budget", key, *extra),
                             self.model.occurrence_rows(key), context)

    def roll_forward(self, rng, budget, context):
        """Lists the rows for a random date, skips some, runs Finish and checks the outcome."""
        b = self.model.budgets[budget.key]
        until = budget.day(b.begin - timedelta(days=40), b.end)
        listed = self.cli.ok("update", "--budget", budget.key, "--date", until.isoformat(),
                             "--list", *budget.password_option())
        rows = oracle.update_rows(self.model, budget.key, until)
        self.assertEqual(listed, [row.fields() for row in rows], context)
        assert_json_matches(self, self.cli, ["update", "--budget", budget.key, "--date",
                                             until.isoformat(), "--list",
                                             *budget.password_option()], context)

        skipped = [row for row in rows if rng.random() < 0.3]
        # Each --skip takes the first listed row of its item on its day, as the program does.
        kept = list(rows)
        for row in skipped:
            kept.remove(next(r for r in kept if (r.kind, r.key, r.day) ==
                             (row.kind, row.key, row.day)))
        balance_option, balance = [], b.balance
        if rng.random() < 0.5:
            text = rng.choice(AMOUNTS)
            balance_option, balance = ["--balance", text], oracle.parse_amount(text)
        skips = [word for row in skipped
                 for word in ("--skip", f"{row.kind}:{row.key}:{row.day.isoformat()}")]
        self.cli.ok("update", "--budget", budget.key, "--date", until.isoformat(),
                    *balance_option, *skips, *budget.password_option())
        oracle.finish_update(self.model, budget.key, until, balance, kept)
        context = f"{context}, updated to {until} with {len(kept)} of {len(rows)} rows"
        return context

    def copy(self, rng, budget, context):
        """Copies the budget under a new name and period, and returns the copy's key."""
        begin = budget.day(date(2024, 1, 1), date(2030, 12, 31))
        end = begin + timedelta(days=rng.randint(0, 400))
        balance = rng.choice(AMOUNTS)
        name = f"Copy {rng.randint(1, 99)}"
        carry_on = rng.random() < 0.5
        result = self.cli.run("save-as", "--budget", budget.key, *options(
            {"name": name, "begin": begin.isoformat(), "end": end.isoformat(),
             "balance": balance}), *budget.password_option(), *(["--continue"] * carry_on))
        self.assertEqual(result.code, 0, f"{result!r} {context}")
        key = result.out.strip()
        counts = oracle.save_as(self.model, budget.key, key, name, begin, end,
                                oracle.parse_amount(balance), carry_on)
        said = "".join(line for line in result.err.splitlines(keepends=True)
                       if not line.startswith("fenmoor-cli: warning:"))  # of --password
        self.assertEqual(said, oracle.continued_message(*counts) if carry_on else "", context)
        oracle.copies_keyed(self.model, key, self.cli.ok("item", "list", "--budget", key))
        return key

    def test_random_budgets_rolled_forward_and_copied_follow_the_model(self):
        rng = random.Random(SEED)
        for round_number in range(ROUNDS):
            context = f"seed {SEED}, round {round_number}"
            budget = RandomBudget(self, rng)
            self.verify([budget.key], context)
            context = self.roll_forward(rng, budget, context)
            self.verify([budget.key], context)
            copy_key = self.copy(rng, budget, context)
            self.verify([budget.key, copy_key], context + ", then copied")
            # The copy rolls forward like any budget, and the source stays as it was.
            copy = RandomBudget.__new__(RandomBudget)
            copy.test, copy.rng, copy.cli, copy.model = self, rng, self.cli, self.model
            copy.key, copy.password = copy_key, ""
            copy.begin, copy.end = (self.model.budgets[copy_key].begin,
                                    self.model.budgets[copy_key].end)
            context = self.roll_forward(rng, copy, context + ", the copy")
            self.verify([budget.key, copy_key], context)

    def test_a_date_after_the_budgets_end_is_refused(self):
        budget = self.add_budget(begin="2024-01-01", end="2024-12-31")
        self.add_item(budget, begin="2024-01-31")
        for fmt, shown in (("mm/dd/yyyy", "12/31/2024"), ("dd/mmm/yy", "31/Dec/24")):
            self.cli.set_short_date_format(fmt)
            for extra in ([], ["--list"]):
                self.assertRefused(["update", "--budget", budget, "--date", "2025-01-01", *extra],
                                   DATE_AFTER_END.format(shown))
        # The end date itself is accepted, and so is a date before the begin.
        self.assertEqual(len(self.cli.ok("update", "--budget", budget, "--date", "2024-12-31",
                                         "--list")), 12)
        self.assertEqual(self.cli.ok("update", "--budget", budget, "--date", "2023-06-01",
                                     "--list"), [])
        self.assertRefused(["update", "--budget", budget, "--date", "2024-02-30"],
                           "'2024-02-30' is not a valid date, try again!")

    def test_skips_must_name_a_listed_row(self):
        budget = self.add_budget(begin="2024-01-01", end="2024-12-31")
        pay = self.add_item(budget, begin="2024-01-31")
        for skip, message, code in (
                (f"income:{pay}:2024-03-01", f"No income row of the item {pay} on 2024-03-01 "
                                             "is listed.", 1),
                (f"expense:{pay}:2024-01-31", f"No expense row of the item {pay} on 2024-01-31 "
                                              "is listed.", 1),
                (f"income:{pay}:2024-05-31", f"No income row of the item {pay} on 2024-05-31 "
                                             "is listed.", 1),  # after the update date
                (f"income:{pay}", None, 2),
                (f"wages:{pay}:2024-01-31", None, 2),
                (f"income:{pay}:31/01/2024", None, 2)):
            with self.subTest(skip=skip):
                self.assertRefused(["update", "--budget", budget, "--date", "2024-03-31",
                                    "--skip", skip], message, code)
        # The same row twice: the second finds it gone.
        self.assertRefused(["update", "--budget", budget, "--date", "2024-03-31",
                            "--skip", f"income:{pay}:2024-01-31",
                            "--skip", f"income:{pay}:2024-01-31"],
                           f"No income row of the item {pay} on 2024-01-31 is listed.")
        self.assertRefused(["update", "--budget", budget, "--date", "2024-03-31", "--list",
                            "--skip", f"income:{pay}:2024-01-31"], None, 2)
        self.assertRefused(["update", "--budget", budget, "--date", "2024-03-31",
                            "--balance", "ten"], "'ten' is not a valid amount.")

    def test_protected_budgets_need_their_password_and_their_copies_have_none(self):
        budget = self.add_budget(begin="2024-01-01", end="2024-12-31")
        self.cli.ok("budget", "password", budget, "--new", "pw")
        self.cli.ok("item", "add", "income", "--budget", budget, "--password", "pw", *options(
            {"name": "Pay", "begin": "2024-01-31", "end": "2024-12-31", "interval": "Monthly",
             "amount": "100"}))
        for args in (["update", "--budget", budget, "--date", "2024-03-31", "--list"],
                     ["update", "--budget", budget, "--date", "2024-03-31"],
                     ["save-as", "--budget", budget, "--name", "Copy"]):
            for password in ([], ["--password", "wrong"]):
                self.assertRefused(args + password, PASSWORD_INCORRECT)
        copy = self.cli.new_key("save-as", "--budget", budget, "--name", "Copy",
                                "--password", "pw")
        listed = {row[0]: row for row in self.cli.ok("budget", "list")}
        self.assertEqual(listed[budget][5], "yes")
        self.assertEqual(listed[copy][5], "no")
        self.assertEqual(len(self.cli.ok("item", "list", "--budget", copy)), 1)

    def test_save_as_presets_and_checks(self):
        budget = self.add_budget()
        today = date.today()
        copy = self.cli.new_key("save-as", "--budget", budget, "--name", "This year")
        row = {r[0]: r for r in self.cli.ok("budget", "list")}[copy]
        if date.today() == today:  # not across midnight
            self.assertEqual(row[1:5], ["This year", today.isoformat(),
                                        date(today.year, 12, 31).isoformat(), "0"])
        self.assertRefused(["save-as", "--budget", budget, "--name", "  "],
                           "Budget Name cannot be left blank.")
        self.assertRefused(["save-as", "--budget", budget, "--name", "X", "--begin", "2024-02-30"],
                           "'2024-02-30' is not a valid date, try again!")
        self.assertRefused(["save-as", "--budget", budget, "--name", "X", "--balance", " "],
                           "Beginning Balance cannot be blank.")
        self.assertRefused(["save-as", "--budget", "zzzzzzzz", "--name", "X"],
                           'No budget has the key or the name "zzzzzzzz".')
        self.assertRefused(["save-as", "--budget", budget], None, 2)


if __name__ == "__main__":
    unittest.main()
