"""Random histories of budgets and items driven through fenmoor-cli, each step held against
the model in oracle.py: every listing must match it string for string."""

import calendar
import difflib
import os
import random
import sys
import unittest
from datetime import date, timedelta

import oracle
from harness import assert_json_matches, assert_refused, new_cli, options

SEED = int(os.environ.get("FENMOOR_CLI_SEED", "20240229"))
HISTORIES = 8
STEPS = 80
JSON_EVERY = 10  # steps between checks of the listings' JSON against their lines

NAMES = ("Pay", "Rent", "Groceries", "Car loan", "Café", "Gift", "Insurance", "Tax refund",
         "Zürich trip", "Gym", "Bonus", "Water & power", "Kid's allowance")
# Amounts that many items share, so that entries often tie on date and amount.
COMMON_AMOUNTS = ("50", "100", "12.34", "0")
BAD_DATES = ("2023-02-29", "2024-13-01", "2024-04-31", "31/01/2024", "", "2024-1-5")
BAD_INTERVALS = ("monthly", "", "Fortnightly", "Once ")


def month_end(day):
    return oracle.add_months(day.replace(day=1), 1) - timedelta(days=1)


class History:
    """One data folder, a model beside it and a random walk of commands over both."""

    def __init__(self, test, cli, rng):
        self.test, self.cli, self.rng = test, cli, rng
        self.model = oracle.Model()
        self.log = []
        self.touched = None  # the budget the last command was about
        self.date_format = rng.choice(oracle.SHORT_DATE_FORMATS)
        if self.date_format != oracle.SHORT_DATE_FORMATS[0] or rng.random() < 0.5:
            cli.set_short_date_format(self.date_format)

    # --- random values ----------------------------------------------------------------------

    def day_between(self, low, high):
        """A day in [low, high], drawn to hit month ends, 29 February and the bounds often."""
        if high < low:
            return low
        day = low + timedelta(days=self.rng.randint(0, (high - low).days))
        pick = self.rng.random()
        if pick < 0.15:
            day = low
        elif pick < 0.3:
            day = high
        elif pick < 0.6:
            day = month_end(day)
        elif pick < 0.7 and calendar.isleap(day.year):
            day = date(day.year, 2, 29)
        return min(max(day, low), high)

    def amount(self):
        r = self.rng
        return r.choice((
            lambda: r.choice(COMMON_AMOUNTS),
            lambda: str(r.randint(1, 5000)),
            lambda: f"{r.randint(-50000, 500000) / 100:.2f}",
            lambda: f"{r.randint(-10**6, 10**7) / 10**4:.4f}",
            lambda: r.choice(("-0", "0.1", "0.2", "-0.3", "98765432.1", "-1234.5")),
        ))()

    def name(self):
        name = self.rng.choice(NAMES)
        return name if self.rng.random() < 0.5 else f"{name} {self.rng.randint(1, 99)}"

    def budget_span(self):
        year = self.rng.choice((2023, 2024, 2027, 2028, 2099))
        begin = self.day_between(date(year, 1, 1), date(year, 12, 31))
        end = self.day_between(begin, begin + timedelta(days=self.rng.randint(0, 3 * 366)))
        if self.rng.random() < 0.05:
            end = begin - timedelta(days=self.rng.randint(1, 60))
        return begin, end

    def item_fields(self, budget):
        kind = self.rng.choice(("income", "expense"))
        begin = self.day_between(budget.begin, budget.end)
        end = self.day_between(begin, budget.end)
        if self.rng.random() < 0.1:
            end = self.day_between(budget.begin, begin)  # may fall before the begin
        interval = self.rng.choice(oracle.INTERVALS[kind])
        fields = {"name": self.name(), "begin": begin.isoformat(), "end": end.isoformat(),
                  "interval": interval, "amount": self.amount()}
        if self.rng.random() < 0.6:
            fields["weekend"] = self.rng.choice(oracle.WEEKEND_RULES)
        return kind, fields

    def spoil(self, fields, budget=None, kind=None):
        """Replaces one or two fields with entries the checks must refuse."""
        for _ in range(self.rng.choice((1, 1, 2))):
            name = self.rng.choice([name for name in fields if name != "weekend"])
            if name in ("name", "amount", "balance"):
                fields[name] = self.rng.choice(("", "   "))
            elif name in ("begin", "end") and budget and self.rng.random() < 0.5:
                # just outside the budget
                days = timedelta(days=self.rng.randint(1, 40))
                outside = budget.begin - days if name == "begin" else budget.end + days
                fields[name] = outside.isoformat()
            elif name in ("begin", "end"):
                fields[name] = self.rng.choice(BAD_DATES)
            elif name == "interval":
                fields[name] = "28 Days" if kind == "expense" else self.rng.choice(BAD_INTERVALS)

    def some_of(self, fields):
        return {k: v for k, v in fields.items() if self.rng.random() < 0.4}

    # --- commands ---------------------------------------------------------------------------

    def run(self, args, refusal):
        """Runs a command the model expects to be refused with `refusal`, or to succeed."""
        self.log.append(args)
        if refusal is not None:
            assert_refused(self.test, self.cli, args, refusal, context=self.failure(""))
            return None
        result = self.cli.run(*args)
        self.test.assertEqual(result.code, 0, self.failure(f"{result!r}"))
        return result

    def new_key(self, result):
        key = result.out.strip()
        self.test.assertRegex(key, r"^z[A-Za-z0-9]{7}$", self.failure("not a key"))
        self.test.assertNotIn(key, set(self.model.budgets) | set(self.model.items))
        return key

    def add_budget(self):
        begin, end = self.budget_span()
        fields = {"name": self.name(), "begin": begin.isoformat(), "end": end.isoformat(),
                  "balance": self.amount()}
        if self.rng.random() < 0.2:
            self.spoil(fields)
        refusal = oracle.budget_refusal(**fields)
        result = self.run(["budget", "add"] + options(fields), refusal)
        if result:
            self.touched = self.new_key(result)
            self.model.add_budget(self.touched, **parsed(fields))

    def edit_budget(self, budget):
        begin, end = self.budget_span()
        fields = self.some_of({"name": self.name(), "begin": begin.isoformat(),
                               "end": end.isoformat(), "balance": self.amount()})
        if fields and self.rng.random() < 0.2:
            self.spoil(fields)
        stored = {"name": budget.name, "begin": budget.begin.isoformat(),
                  "end": budget.end.isoformat(), "balance": oracle.number(budget.balance)}
        refusal = oracle.budget_refusal(**{**stored, **fields})
        keep = {}
        if self.rng.random() < 0.4:
            keep = {"keep-at-least": "none" if self.rng.random() < 0.3 else self.amount()}
        if self.run(["budget", "edit", budget.key] + options({**fields, **keep}), refusal):
            self.model.edit_budget(budget.key, **parsed(fields))
            if keep:
                amount = keep["keep-at-least"]
                self.model.edit_budget(budget.key, keep=None if amount == "none"
                                       else oracle.parse_amount(amount))

    def delete_budget(self, budget):
        if self.run(["budget", "delete", budget.key], None):
            self.model.delete_budget(budget.key)

    def add_item(self, budget, kind, fields):
        refusal = oracle.item_refusal(kind, budget, **checked(fields), fmt=self.date_format)
        result = self.run(["item", "add", kind, "--budget", budget.key] + options(fields), refusal)
        if result:
            self.model.add_item(self.new_key(result), kind, budget.key, **parsed(fields))

    def add_random_item(self, budget):
        kind, fields = self.item_fields(budget)
        if self.rng.random() < 0.2:
            self.spoil(fields, budget, kind)
        self.add_item(budget, kind, fields)

    def add_twin(self, item):
        """An item like another one, so that every entry of the two ties on date and amount."""
        self.add_item(self.model.budgets[item.budget], item.kind,
                      {"name": self.name(), "begin": item.begin.isoformat(),
                       "end": item.end.isoformat(), "interval": item.interval,
                       "amount": oracle.number(item.amount), "weekend": item.weekend})

    def edit_item(self, item):
        budget = self.model.budgets[item.budget]
        _, fields = self.item_fields(budget)
        fields = self.some_of(fields)
        if fields and self.rng.random() < 0.2:
            self.spoil(fields, budget, item.kind)
        stored = {"name": item.name, "begin": item.begin.isoformat(), "end": item.end.isoformat(),
                  "interval": item.interval, "amount": oracle.number(item.amount),
                  "weekend": item.weekend}
        refusal = oracle.item_refusal(item.kind, budget, **checked({**stored, **fields}),
                                      fmt=self.date_format)
        result = self.run(["item", "edit", item.key] + options(fields), refusal)
        if result:
            dropped = self.model.edit_item(item.key, **parsed({**stored, **fields}))
            # The edit stands; the changed occurrences it dropped are only counted on stderr.
            self.test.assertEqual(result.err, oracle.dropped_message(dropped),
                                  self.failure(repr(result)))

    def change_occurrence(self, item):
        """Changes, skips or restores one occurrence of an item; now and then names a day that
        is no occurrence of it, or moves one out of the budget's period."""
        budget = self.model.budgets[item.budget]
        planned = item.planned()
        if planned and self.rng.random() < 0.9:
            changed = list(item.changes)
            day = self.rng.choice(changed if changed and self.rng.random() < 0.4 else planned)
        else:
            day = self.day_between(budget.begin, budget.end)
        refusal = None
        if day not in planned:
            refusal = (f"{oracle.short_date(day, self.date_format)} is not a planned occurrence "
                       f"of {item.name}.")
        what = self.rng.choice(("change", "change", "skip", "restore"))
        args = ["occurrence", what, item.key, "--date", day.isoformat()]
        change = None
        if what == "change":
            change = oracle.Change()
            if self.rng.random() < 0.6:
                amount = self.amount()
                args += ["--amount", amount]
                change.amount = oracle.parse_amount(amount)
            if change.amount is None or self.rng.random() < 0.5:
                to = self.day_between(budget.begin, budget.end)
                if self.rng.random() < 0.1:
                    to = budget.end + timedelta(days=self.rng.randint(1, 400))
                if refusal is None and not budget.begin <= to <= budget.end:
                    refusal = ("The new date must lie within the budget's period, from "
                               f"{oracle.short_date(budget.begin, self.date_format)} to "
                               f"{oracle.short_date(budget.end, self.date_format)}.")
                args += ["--to", to.isoformat()]
                change.day = to
        elif what == "skip":
            change = oracle.Change(skipped=True)
        if self.run(args, refusal):
            self.model.change_occurrence(item.key, day, change)

    def delete_item(self, item):
        if self.run(["item", "delete", item.key], None):
            self.model.delete_item(item.key)

    def step(self):
        self.touched = None
        budgets = list(self.model.budgets.values())
        items = list(self.model.items.values())
        choices = [(self.add_budget, 3 if len(budgets) < 2 else 0.5)]
        if budgets:
            def pick():
                self.touched = self.rng.choice(budgets).key
                return self.model.budgets[self.touched]
            choices += [(lambda: self.add_random_item(pick()), 5),
                        (lambda: self.edit_budget(pick()), 1),
                        (lambda: self.delete_budget(pick()), 0.15)]
        if items:
            def choose():
                item = self.rng.choice(items)
                self.touched = item.budget
                return item
            choices += [(lambda: self.edit_item(choose()), 3), (lambda: self.add_twin(choose()), 1),
                        (lambda: self.delete_item(choose()), 1),
                        (lambda: self.change_occurrence(choose()), 4)]
        action = self.rng.choices([c for c, _ in choices], [w for _, w in choices])[0]
        action()

    # --- comparing with the model -----------------------------------------------------------

    def failure(self, text):
        recent = "\n".join("  fenmoor-cli " + " ".join(map(repr, a)) for a in self.log[-8:])
        return f"{text}\nseed {SEED}, short dates {self.date_format}; last commands:\n{recent}"

    def expect(self, args, expected):
        actual = self.cli.run(*args)
        self.test.assertEqual(actual.code, 0, self.failure(repr(actual)))
        lines = ["\t".join(row) for row in expected]
        if actual.out.splitlines() != lines:
            diff = difflib.unified_diff(lines, actual.out.splitlines(), "model", "fenmoor-cli",
                                        n=2, lineterm="")
            self.test.fail(self.failure(f"{' '.join(args)} differs from the model:\n"
                                        + "\n".join(list(diff)[:60])))

    def verify(self, budget_keys, json=False):
        """Every listing of these budgets is the model's; with `json`, its JSON form too."""
        listings = [(["budget", "list"], self.model.budget_rows())]
        for key in budget_keys:
            if key not in self.model.budgets:
                continue
            listings += [(["ledger", "--budget", key],
                          self.model.ledger_rows(key, self.cli.entry_keys(key))),
                         (["item", "list", "--budget", key], self.model.item_rows(key)),
                         (["occurrence", "list", "--budget", key],
                          self.model.occurrence_rows(key)),
                         (["summary", "--budget", key],
                          self.model.summary_rows(key, self.cli.entry_keys(key)))]
        for args, expected in listings:
            self.expect(args, expected)
            if json:
                assert_json_matches(self.test, self.cli, args, self.failure(""))


def checked(fields):
    """The entries the item dialog's checks read (the weekend rule is a choice, never refused)."""
    return {name: value for name, value in fields.items() if name != "weekend"}


def parsed(fields):
    """Entries as the model stores them."""
    convert = {"begin": oracle.parse_date, "end": oracle.parse_date,
               "amount": oracle.parse_amount, "balance": oracle.parse_amount}
    return {name: convert.get(name, lambda text: text)(value) for name, value in fields.items()}


class RandomHistoryTest(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        print(f"\nrandom histories: seed {SEED} (set FENMOOR_CLI_SEED to repeat another)",
              file=sys.stderr)

    def test_listings_follow_the_model_after_every_step(self):
        rng = random.Random(SEED)
        for number in range(HISTORIES):
            with self.subTest(history=number):
                cli = new_cli(self)
                cli.ok("init")
                history = History(self, cli, random.Random(rng.random()))
                for step in range(STEPS):
                    history.step()
                    history.verify([history.touched] if history.touched else [],
                                   json=step % JSON_EVERY == 0)
                history.verify(list(history.model.budgets), json=True)


if __name__ == "__main__":
    unittest.main()
