"""A model of budgets, items and ledgers written from the budget rules alone, so that its
answers can be held against what fenmoor-cli prints. It shares no code with the program."""

import calendar
import re
from dataclasses import dataclass, field
from datetime import date, timedelta
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal

INCOME_INTERVALS = ("Once", "Weekly", "Biweekly", "15 Days", "28 Days", "30 Days", "Monthly",
                    "Bimonthly", "Quarterly", "Annually", "Month End", "Semimonthly",
                    "Last Business Day", "Disabled")
EXPENSE_INTERVALS = tuple(name for name in INCOME_INTERVALS if name != "28 Days")
INTERVALS = {"income": INCOME_INTERVALS, "expense": EXPENSE_INTERVALS}

_DAY_STEPS = {"Weekly": 7, "Biweekly": 14, "15 Days": 15, "28 Days": 28, "30 Days": 30}
_MONTH_STEPS = {"Monthly": 1, "Bimonthly": 2, "Quarterly": 3, "Annually": 12}

# What an item does with an occurrence its schedule puts on a Saturday or Sunday.
WEEKEND_RULES = ("keep", "before", "after")

MAX_NAME = 35


# --- calendar -------------------------------------------------------------------------------

def add_months(day, months):
    """Same day of the month `months` later, pulled back to the last day of a shorter month."""
    year, month0 = divmod(day.year * 12 + day.month - 1 + months, 12)
    return date(year, month0 + 1, min(day.day, calendar.monthrange(year, month0 + 1)[1]))


def last_day(year, month):
    return date(year, month, calendar.monthrange(year, month)[1])


def last_business_day(year, month):
    day = last_day(year, month)
    while day.weekday() >= 5:  # Saturday, Sunday
        day -= timedelta(days=1)
    return day


def next_date(day, interval):
    """The occurrence after `day`; "Once" and "Disabled" give the day itself."""
    if interval in _DAY_STEPS:
        return day + timedelta(days=_DAY_STEPS[interval])
    if interval in _MONTH_STEPS:
        return add_months(day, _MONTH_STEPS[interval])
    following = add_months(day.replace(day=1), 1)
    if interval == "Month End":
        end = last_day(day.year, day.month)
        return end if day != end else last_day(following.year, following.month)
    if interval == "Semimonthly":
        if day.day < 15:
            return day.replace(day=15)
        end = last_day(day.year, day.month)
        return end if day != end else following.replace(day=15)
    if interval == "Last Business Day":
        this_month = last_business_day(day.year, day.month)
        return this_month if this_month > day else last_business_day(following.year,
                                                                      following.month)
    return day


def occurrences(begin, end, interval):
    """Planned dates of an item: each one stepped from the one before, up to end inclusive."""
    if interval == "Disabled":
        return []
    dates, day = [], begin
    while day <= end:
        dates.append(day)
        if interval == "Once":
            break
        day = next_date(day, interval)
    return dates


def moved(day, rule, low, high):
    """The day an occurrence planned for `day` falls on: off a weekend by the rule, unless that
    leaves the budget's period [low, high]."""
    if rule == "keep" or day.weekday() < 5:
        return day
    if rule == "before":
        other = day - timedelta(days=day.weekday() - 4)
    else:
        other = day + timedelta(days=7 - day.weekday())
    return other if low <= other <= high else day


def dropped_message(dropped):
    """What an item edit says on stderr about the changed occurrences it dropped."""
    if dropped == 0:
        return ""
    if dropped == 1:
        return ("1 changed occurrence was dropped: its planned date is no longer on the item's "
                "schedule.\n")
    return (f"{dropped} changed occurrences were dropped: their planned dates are no longer on "
            "the item's schedule.\n")


def parse_date(text):
    """A YYYY-MM-DD text as a date; None when it names no day."""
    if not re.fullmatch(r"\d{4}-\d{2}-\d{2}", text):
        return None
    try:
        return date.fromisoformat(text)
    except ValueError:
        return None


SHORT_DATE_FORMATS = ("mm/dd/yyyy", "dd/mm/yyyy", "dd/mmm/yy")  # the first is the default
_MONTH_ABBREVIATIONS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                        "Nov", "Dec")


def short_date(day, fmt=SHORT_DATE_FORMATS[0]):
    """A date as the program writes it into messages, in one of its short formats."""
    return {
        "mm/dd/yyyy": f"{day.month:02}/{day.day:02}/{day.year:04}",
        "dd/mm/yyyy": f"{day.day:02}/{day.month:02}/{day.year:04}",
        "dd/mmm/yy": f"{day.day:02}/{_MONTH_ABBREVIATIONS[day.month - 1]}/{day.year % 100:02}",
    }[fmt]


# --- money ----------------------------------------------------------------------------------

def parse_amount(text):
    """An amount as typed, kept to four decimals (ties to even), as the double it is stored as."""
    return float(Decimal(text.strip()).quantize(Decimal("0.0001"), rounding=ROUND_HALF_EVEN))


def number(value):
    """A double as printed: up to 15 significant digits, no grouping; zero of either sign is 0.
    A double that lies exactly halfway at the 15th digit rounds away from zero."""
    if value == 0:
        return "0"
    exact = Decimal(value)
    digits = exact.quantize(Decimal(1).scaleb(exact.adjusted() - 14), rounding=ROUND_HALF_UP)
    return "%.15g" % float(digits)


def round4(value):
    return float(Decimal(value).quantize(Decimal("0.0001"), rounding=ROUND_HALF_EVEN))


# --- checks ---------------------------------------------------------------------------------

def _bad_date(text):
    return f"'{text}' is not a valid date, try again!"


def budget_refusal(name, begin, end, balance):
    """The message that refuses a budget's entries, or None when they are accepted."""
    for text in (begin, end):
        if parse_date(text) is None:
            return _bad_date(text)
    if not name.strip():
        return "Budget Name cannot be left blank."
    if not balance.strip():
        return "Beginning Balance cannot be blank."
    return None


def item_refusal(kind, budget, name, begin, end, interval, amount,
                 fmt=SHORT_DATE_FORMATS[0]):
    """The message that refuses an item's entries for this budget, or None when accepted."""
    title = kind.capitalize()
    if not name.strip():
        return f"{title} Name cannot be blank."
    begin_day = parse_date(begin)
    if begin_day is None:
        return _bad_date(begin)
    if begin_day < budget.begin:
        return ("Begin Date is earlier than the Budget Begin Date of "
                f"{short_date(budget.begin, fmt)}.")
    end_day = parse_date(end)
    if end_day is None:
        return _bad_date(end)
    if end_day > budget.end:
        return f"End Date is later than the Budget End Date of {short_date(budget.end, fmt)}."
    if interval not in INTERVALS[kind]:
        return "Interval must be set."
    if not amount.strip():
        return f"{title} Amount cannot be blank."
    return None


# --- budgets, items and ledgers -------------------------------------------------------------

@dataclass
class Budget:
    key: str
    name: str
    begin: date
    end: date
    balance: float
    password: str = ""  # as it must be typed; empty: not protected
    keep: float = None  # the balance to keep at least; None: none


@dataclass
class Change:
    """One occurrence changed from its plan: its own date or amount (None: as planned), or
    skipped."""
    day: date = None
    amount: float = None
    skipped: bool = False


@dataclass
class Item:
    key: str
    kind: str
    budget: str
    name: str
    begin: date
    end: date
    interval: str
    amount: float
    made: int  # when the item was made, for ties in the item list
    weekend: str = "keep"
    changes: dict = field(default_factory=dict)  # planned date: Change
    entries: list = field(default_factory=list)  # (date, signed amount), in planned order

    def sign(self):
        return 1.0 if self.kind == "income" else -1.0

    def item_total(self):
        """What the posted entries hold, as entered, added up in planned order."""
        total = 0.0
        for _, amount in self.entries:
            total += self.sign() * amount
        return total

    def planned(self):
        return occurrences(self.begin, self.end, self.interval)

    def drop_stray_changes(self):
        """Forgets the changes whose planned dates are no longer occurrences; how many."""
        planned = set(self.planned())
        stray = [day for day in self.changes if day not in planned]
        for day in stray:
            del self.changes[day]
        return len(stray)

    def schedule(self, budget):
        """(planned, day, amount, skipped) of each occurrence, changes applied."""
        rows = []
        for planned in self.planned():
            day = moved(planned, self.weekend, budget.begin, budget.end)
            change = self.changes.get(planned, Change())
            rows.append((planned, change.day or day,
                         self.amount if change.amount is None else change.amount,
                         change.skipped))
        return rows


class Model:
    def __init__(self):
        self.budgets = {}  # in the order they were made
        self.items = {}
        self._clock = 0

    def _tick(self):
        self._clock += 1
        return self._clock

    def add_budget(self, key, name, begin, end, balance):
        self.budgets[key] = Budget(key, name, begin, end, balance)

    def edit_budget(self, key, **changes):
        for name, value in changes.items():
            setattr(self.budgets[key], name, value)
        # The period bounds the weekend moves of its items.
        for item in self.items_of(key):
            self._post(item)

    def delete_budget(self, key):
        del self.budgets[key]
        for item_key in [k for k, item in self.items.items() if item.budget == key]:
            del self.items[item_key]

    def add_item(self, key, kind, budget, name, begin, end, interval, amount, weekend="keep"):
        item = Item(key, kind, budget, name, begin, end, interval, amount, self._tick(), weekend)
        self.items[key] = item
        self._post(item)

    def edit_item(self, key, **changes):
        """Returns how many changed occurrences the edit dropped."""
        item = self.items[key]
        for name, value in changes.items():
            setattr(item, name, value)
        dropped = item.drop_stray_changes()
        self._post(item)
        return dropped

    def delete_item(self, key):
        del self.items[key]

    def change_occurrence(self, key, planned, change):
        """Stores a change (None: puts the occurrence back to the plan)."""
        item = self.items[key]
        if change is None:
            item.changes.pop(planned, None)
        else:
            item.changes[planned] = change
        self._post(item)

    def _post(self, item):
        budget = self.budgets[item.budget]
        item.entries = [(day, item.sign() * amount)
                        for _, day, amount, skipped in item.schedule(budget) if not skipped]

    def items_of(self, budget_key):
        return [item for item in self.items.values() if item.budget == budget_key]

    # What the three listing commands print, as rows of fields.

    def budget_rows(self):
        return [[b.key, b.name, b.begin.isoformat(), b.end.isoformat(), number(b.balance),
                 "yes" if b.password else "no", "-" if b.keep is None else number(b.keep)]
                for b in self.budgets.values()]

    def item_rows(self, budget_key):
        rows = []
        for kind in ("income", "expense"):
            items = [item for item in self.items_of(budget_key) if item.kind == kind]
            items.sort(key=lambda item: (item.begin, -item.amount, item.made))
            rows += [[kind, i.key, i.name, i.begin.isoformat(), i.end.isoformat(), i.interval,
                      number(i.amount), number(i.item_total()), i.weekend] for i in items]
        return rows

    def occurrence_rows(self, budget_key):
        """What `occurrence list` prints: item by item in key order, each in planned order."""
        rows = []
        for item in sorted(self.items_of(budget_key), key=lambda item: item.key):
            for planned in sorted(item.changes):
                change = item.changes[planned]
                rows.append([item.key, planned.isoformat(),
                             change.day.isoformat() if change.day else "-",
                             "-" if change.amount is None else number(change.amount),
                             "skipped" if change.skipped else "changed"])
        return rows

    def ledger(self, budget_key, entry_keys):
        """The ledger's entries in order as (date, name, amount, running total); `entry_keys`
        maps (item or budget key, date, amount) to the keys of such entries, which the clock
        chose and only the store knows. Entries of one date and amount follow their keys as
        text, the beginning balance's "1..." key first."""
        budget = self.budgets[budget_key]
        keys = {origin: sorted(found) for origin, found in entry_keys.items()}

        def key_of(origin, day, amount):
            return keys[(origin, day, amount)].pop(0)

        entries = [(budget.begin, budget.balance,
                    key_of(budget_key, budget.begin, budget.balance), "Beginning Balance")]
        for item in self.items_of(budget_key):
            entries += [(day, amount, key_of(item.key, day, amount), item.name)
                        for day, amount in item.entries]
        entries.sort(key=lambda e: (e[0], -e[1], e[2]))
        ledger, running = [], 0.0
        for day, amount, _, name in entries:
            running += amount
            ledger.append((day, name, amount, running))
        return ledger

    def ledger_rows(self, budget_key, entry_keys):
        ledger = self.ledger(budget_key, entry_keys)
        rows = [[day.isoformat(), name, number(amount), number(running)]
                for day, name, amount, running in ledger]
        rows.append(["Ending Balance", number(round4(ledger[-1][3]))])
        return rows

    def summary_rows(self, budget_key, entry_keys):
        """What `summary` prints, worked out from the ledger day by day."""
        budget = self.budgets[budget_key]
        ledger = [(day, round4(running)) for day, _, _, running in
                  self.ledger(budget_key, entry_keys)]
        lowest = min(running for _, running in ledger)
        lowest_day = next(day for day, running in ledger if running == lowest)
        closing = {day: running for day, running in ledger}  # the day's last entry wins
        first, last = ledger[0][0], max(ledger[-1][0], budget.end)

        def below(line):
            falls = [day for day, running in ledger if running < line]
            days, held, day = 0, None, first
            while day <= last:
                held = closing.get(day, held)
                days += held < line
                day += timedelta(days=1)
            return [falls[0].isoformat() if falls else "-", str(days)]

        keep = ["-", "0"] if budget.keep is None else below(round4(budget.keep))
        return [["lowest", lowest_day.isoformat(), number(lowest)],
                ["below-zero", *below(0)], ["below-keep", *keep],
                ["ending", number(ledger[-1][1])]]


# --- rolling a budget forward, and copying it -----------------------------------------------

UPDATE_NAME = 30  # the lists of the roll-forward show this much of a name


def money(value):
    """A stored double as the exact four-decimal amount it stands for."""
    return Decimal(value).quantize(Decimal("0.0001"), rounding=ROUND_HALF_EVEN)


@dataclass
class UpdateRow:
    kind: str
    key: str
    day: date
    name: str
    amount: float
    planned: date

    def fields(self):
        """The row as `update --list` prints it."""
        return [self.kind, self.key, self.day.isoformat(), self.name, number(self.amount)]


def update_rows(model, budget_key, until):
    """Every occurrence the ledger holds up to `until` of the budget's items, incomes first,
    item after item in the order of the item list, each item's in planned order."""
    rows = []
    budget = model.budgets[budget_key]
    for kind in ("income", "expense"):
        items = [item for item in model.items_of(budget_key) if item.kind == kind]
        items.sort(key=lambda item: (item.begin, -item.amount, item.made))
        for item in items:
            for planned, day, amount, skipped in item.schedule(budget):
                if not skipped and day <= until:
                    rows.append(UpdateRow(kind, item.key, day, item.name[:UPDATE_NAME], amount,
                                          planned))
    return rows


def finish_update(model, budget_key, until, balance, kept):
    """The roll-forward with the rows `kept`: the budget starts at `until` with the balance plus
    the kept incomes minus the kept expenses; each item moves past the planned date of its last
    kept row, dropping the changes of the occurrences it moved past, and is removed when it was
    due once or its next occurrence is not before its end."""
    budget = model.budgets[budget_key]
    total = money(balance)
    for row in kept:
        total += money(row.amount) if row.kind == "income" else -money(row.amount)
    budget.begin = until
    budget.balance = float(total)
    moved = {}
    for kind in ("income", "expense"):
        for row in (r for r in kept if r.kind == kind):
            item = model.items.get(row.key)
            if item is None or item.budget != budget_key:
                continue
            item.begin = next_date(row.planned, item.interval)
            moved.pop(item.key, None)
            if item.interval == "Once" or item.begin >= item.end:
                del model.items[item.key]
            else:
                moved[item.key] = item
    for item in moved.values():
        item.drop_stray_changes()
    # The new begin bounds the weekend moves of every item of the budget.
    for item in model.items_of(budget_key):
        model._post(item)


def continued(item, source, begin, end):
    """(begin, end) of an item carried on into the period [begin, end]: from its first planned
    occurrence on or after `begin`, to `end` when it ran to the source budget's end, else to its
    own end; None when no occurrence is left in the period."""
    if item.interval == "Disabled" or item.begin > item.end:
        return None
    last = end if item.end >= source.end else item.end
    first = item.begin
    if item.interval != "Once":
        while first < begin:
            first = next_date(first, item.interval)
    if first < begin or first > last or first > end:
        return None
    return first, last


def save_as(model, source_key, new_key, name, begin, end, balance, carry_on=False):
    """A new budget without a password holding a copy of every item of the source with its
    changes, posted over the same dates, or with `carry_on` continued into the new period. The
    copies' keys are the store's: each copy gets a stand-in key, and `copies_keyed` later puts
    the real ones in. Returns (copied, left out)."""
    source = model.budgets[source_key]
    model.add_budget(new_key, name, begin, end, balance)
    sources = sorted(model.items_of(source_key), key=lambda item: item.key)
    copied = left_out = 0
    for kind in ("income", "expense"):
        for item in (i for i in sources if i.kind == kind):
            dates = continued(item, source, begin, end) if carry_on else (item.begin, item.end)
            if dates is None:
                left_out += 1
                continue
            copied += 1
            copy = Item(f"copy of {item.key}", kind, new_key, item.name, dates[0], dates[1],
                        item.interval, item.amount, model._tick(), item.weekend,
                        dict(item.changes))
            copy.drop_stray_changes()
            model.items[copy.key] = copy
            model._post(copy)
    return copied, left_out


def continued_message(copied, left_out):
    """What a copy that continues the items says on stderr."""
    def items(count):
        return "1 item" if count == 1 else f"{count} items"
    return (f"{items(copied)} continued into the new period; {items(left_out)} left out, with "
            "no occurrence left in it.\n")


def copies_keyed(model, budget_key, listed_rows):
    """Gives the copies of a budget the keys `item list` shows, matched row by row in the
    list's order."""
    expected = model.item_rows(budget_key)
    assert len(expected) == len(listed_rows), (expected, listed_rows)
    for row, listed in zip(expected, listed_rows):
        item = model.items.pop(row[1])
        item.key = listed[1]
        model.items[item.key] = item
