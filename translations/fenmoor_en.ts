<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BalanceSummary</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message numerus="yes">
        <source>%n changed occurrence(s) were dropped: their planned date(s) are no longer on the item&apos;s schedule.</source>
        <translation>
            <numerusform>%n changed occurrence was dropped: its planned date is no longer on the item&apos;s schedule.</numerusform>
            <numerusform>%n changed occurrences were dropped: their planned dates are no longer on the item&apos;s schedule.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveBudgetAs</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
</TS>
