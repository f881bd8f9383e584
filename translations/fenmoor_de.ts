<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Archive</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot open the archive %1: %2.</source>
        <translation>Das Archiv %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: %2.</source>
        <translation>Das Archiv %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>There are no files to back up.</source>
        <translation>Es gibt keine Dateien zu sichern.</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>Cannot create the archive %1: %2.</source>
        <translation>Das Archiv %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot add the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write the archive %1: %2.</source>
        <translation>Das Archiv %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The archive %1 does not exist.</source>
        <translation>Das Archiv %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The archive entry &quot;%1&quot; points outside the data folder.</source>
        <translation>Der Archiveintrag „%1“ zeigt aus dem Datenordner hinaus.</translation>
    </message>
    <message>
        <source>Cannot create the data folder %1.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2.</source>
        <translation>%1 kann nicht aus dem Archiv gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: it is cut short.</source>
        <translation>%1 kann nicht aus dem Archiv gelesen werden: die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>%1 Nothing was restored.</source>
        <translation>%1 Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The archive entry &quot;%1&quot; is not a file of the store.</source>
        <translation>Der Archiveintrag „%1“ ist keine Datei des Datenbestands.</translation>
    </message>
    <message>
        <source>The archive holds &quot;%1&quot; twice.</source>
        <translation>Das Archiv enthält „%1“ zweimal.</translation>
    </message>
    <message>
        <source>The archive entry &quot;%1&quot; is larger than a table file can be.</source>
        <translation>Der Archiveintrag „%1“ ist größer, als eine Tabellendatei sein kann.</translation>
    </message>
    <message>
        <source>The archive holds more than a store can.</source>
        <translation>Das Archiv enthält mehr, als ein Datenbestand enthalten kann.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>Das Archiv enthält keine Datei %1.</translation>
    </message>
    <message>
        <source>%1 in the archive holds more than its entry declares.</source>
        <translation>%1 im Archiv enthält mehr, als sein Eintrag angibt.</translation>
    </message>
    <message>
        <source>%1 in the archive is not a sound table file: %2.</source>
        <translation>%1 im Archiv ist keine intakte Tabellendatei: %2.</translation>
    </message>
    <message>
        <source>The tables in the archive do not belong together: %1.</source>
        <translation>Die Tabellen im Archiv passen nicht zusammen: %1.</translation>
    </message>
    <message>
        <source>%1 in the archive is not a sound table file: its integrity check gave no answer.</source>
        <translation>%1 im Archiv ist keine intakte Tabellendatei: ihre Integritätsprüfung gab keine Antwort.</translation>
    </message>
    <message>
        <source>%1 in the archive is not a sound table file: it holds no table %2.</source>
        <translation>%1 im Archiv ist keine intakte Tabellendatei: sie enthält keine Tabelle %2.</translation>
    </message>
    <message>
        <source>%1 in the archive is not a sound table file: its table %2 has no field %3.</source>
        <translation>%1 im Archiv ist keine intakte Tabellendatei: ihrer Tabelle %2 fehlt das Feld %3.</translation>
    </message>
    <message>
        <source>%1 in the archive is not a sound table file: it holds the trigger %2, which the store never has.</source>
        <translation>%1 im Archiv ist keine intakte Tabellendatei: sie enthält den Trigger %2, den der Datenbestand nie hat.</translation>
    </message>
    <message>
        <source>%1 in the archive is not a sound table file: it holds the view %2, which the store never has.</source>
        <translation>%1 im Archiv ist keine intakte Tabellendatei: sie enthält die Sicht %2, die der Datenbestand nie hat.</translation>
    </message>
    <message>
        <source>The tables in the archive do not belong together: an income belongs to no budget.</source>
        <translation>Die Tabellen im Archiv passen nicht zusammen: eine Einnahme gehört zu keinem Budget.</translation>
    </message>
    <message>
        <source>The tables in the archive do not belong together: an expense belongs to no budget.</source>
        <translation>Die Tabellen im Archiv passen nicht zusammen: eine Ausgabe gehört zu keinem Budget.</translation>
    </message>
    <message>
        <source>The tables in the archive do not belong together: a ledger entry belongs to no budget.</source>
        <translation>Die Tabellen im Archiv passen nicht zusammen: eine Buchung gehört zu keinem Budget.</translation>
    </message>
    <message>
        <source>The tables in the archive do not belong together: a ledger entry belongs to no item of its budget.</source>
        <translation>Die Tabellen im Archiv passen nicht zusammen: eine Buchung gehört zu keinem Posten ihres Budgets.</translation>
    </message>
    <message>
        <source>The tables in the archive do not belong together: a changed occurrence belongs to no item of its budget.</source>
        <translation>Die Tabellen im Archiv passen nicht zusammen: eine geänderte Fälligkeit gehört zu keinem Posten ihres Budgets.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: an income belongs to no budget.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: eine Einnahme gehörte zu keinem Budget.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: an expense belongs to no budget.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: eine Ausgabe gehörte zu keinem Budget.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: a ledger entry belongs to no budget.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: eine Buchung gehörte zu keinem Budget.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: a ledger entry belongs to no item of its budget.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: eine Buchung gehörte zu keinem Posten ihres Budgets.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: a changed occurrence belongs to no item of its budget.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: eine geänderte Fälligkeit gehörte zu keinem Posten ihres Budgets.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: %1 holds no table %2.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: %1 enthält keine Tabelle %2.</translation>
    </message>
    <message>
        <source>The files chosen would not belong together: the table %1 in %2 lacks the field %3, which the data folder&apos;s store has.</source>
        <translation>Die gewählten Dateien würden nicht zusammenpassen: der Tabelle %1 in %2 fehlt das Feld %3, das der Datenbestand des Datenordners hat.</translation>
    </message>
</context>
<context>
    <name>AutomaticBackup</name>
    <message>
        <source>The automatic backup of your data could not be written:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Go on without it?</source>
        <translation>Die automatische Sicherung Ihrer Daten konnte nicht geschrieben werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ohne Sicherung fortfahren?</translation>
    </message>
</context>
<context>
    <name>BalanceSummary</name>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>%1 (the amount to keep)</source>
        <translation>%1 (den Mindestsaldo)</translation>
    </message>
    <message>
        <source>never below %1</source>
        <translation>nie unter %1</translation>
    </message>
    <message>
        <source>below %1 on %2 from %3</source>
        <translation>an %2 unter %1, ab %3</translation>
    </message>
    <message>
        <source>Lowest balance %1 on %2</source>
        <translation>Niedrigster Saldo %1 am %2</translation>
    </message>
    <message>
        <source>Never below zero</source>
        <translation>Nie unter null</translation>
    </message>
    <message>
        <source>lowest %1 on %2</source>
        <translation>niedrigster %1 am %2</translation>
    </message>
    <message>
        <source>below %1 on %2</source>
        <translation>am %2 unter %1</translation>
    </message>
    <message>
        <source>Warning: the balance falls %1.</source>
        <translation>Warnung: Der Saldo fällt %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetCommands</name>
    <message>
        <source>No budget has the key %1.</source>
        <translation>Kein Budget hat den Schlüssel %1.</translation>
    </message>
</context>
<context>
    <name>BudgetReport</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Fenmoor Report</source>
        <translation>Fenmoor-Bericht</translation>
    </message>
    <message>
        <source>Ending Balance:</source>
        <translation>Endsaldo:</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>The calculator named in the settings, &quot;%1&quot;, did not start.<byte value="xd"/>Correct the value &quot;Calculator&quot; of the section [Settings] in %2, or remove it to try the usual calculator programs.</source>
        <translation>Der in den Einstellungen genannte Rechner „%1“ ließ sich nicht starten.<byte value="xd"/>Korrigieren Sie den Wert „Calculator“ im Abschnitt [Settings] in %2 oder entfernen Sie ihn, damit die üblichen Rechnerprogramme versucht werden.</translation>
    </message>
    <message>
        <source>None of the calculator programs %1 or %2 could be started.<byte value="xd"/>Install one of them with your distribution&apos;s software manager, or name the command of your own calculator as the value &quot;Calculator&quot; of the section [Settings] in %3.</source>
        <translation>Keines der Rechnerprogramme %1 oder %2 ließ sich starten.<byte value="xd"/>Installieren Sie eines davon mit der Softwareverwaltung Ihrer Distribution oder tragen Sie den Befehl Ihres eigenen Rechners als Wert „Calculator“ im Abschnitt [Settings] in %3 ein.</translation>
    </message>
    <message>
        <source>There is a problem executing Calculator.<byte value="xd"/>%1</source>
        <translation>Beim Starten des Rechners ist ein Problem aufgetreten.<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>Cannot write the chart to &quot;%1&quot;: %2</source>
        <translation>Das Diagramm kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the chart is not laid out.</source>
        <translation>das Diagramm ist nicht angeordnet.</translation>
    </message>
    <message>
        <source>the PDF could not be started.</source>
        <translation>das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>the picture could not be written.</source>
        <translation>das Bild konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>&apos;%1&apos; is not a valid amount, try again!</source>
        <translation>„%1“ ist kein gültiger Betrag, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>%1, try again!</source>
        <translation>%1, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Budget Name cannot be left blank.</source>
        <translation>Der Budgetname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Beginning Balance cannot be blank.</source>
        <translation>Der Anfangssaldo darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Income Name cannot be blank.</source>
        <translation>Der Name der Einnahme darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Expense Name cannot be blank.</source>
        <translation>Der Name der Ausgabe darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Begin Date is earlier than the Budget Begin Date of %1.</source>
        <translation>Das Anfangsdatum liegt vor dem Budgetbeginn am %1.</translation>
    </message>
    <message>
        <source>End Date is later than the Budget End Date of %1.</source>
        <translation>Das Enddatum liegt nach dem Budgetende am %1.</translation>
    </message>
    <message>
        <source>Interval must be set.</source>
        <translation>Ein Intervall muss gewählt sein.</translation>
    </message>
    <message>
        <source>Income Amount cannot be blank.</source>
        <translation>Der Betrag der Einnahme darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Expense Amount cannot be blank.</source>
        <translation>Der Betrag der Ausgabe darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Budget Name cannot hold control characters such as line breaks, tabs or escapes.</source>
        <translation>Der Budgetname darf keine Steuerzeichen wie Zeilenumbrüche, Tabulatoren oder Escape-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Income Name cannot hold control characters such as line breaks, tabs or escapes.</source>
        <translation>Der Name der Einnahme darf keine Steuerzeichen wie Zeilenumbrüche, Tabulatoren oder Escape-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Expense Name cannot hold control characters such as line breaks, tabs or escapes.</source>
        <translation>Der Name der Ausgabe darf keine Steuerzeichen wie Zeilenumbrüche, Tabulatoren oder Escape-Zeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Fenmoor has the data folder &quot;%1&quot; open. Close Fenmoor first, then try again.</source>
        <translation>Fenmoor hat den Datenordner „%1“ geöffnet. Beenden Sie zuerst Fenmoor und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF document %1</source>
        <translation>Das PDF-Dokument %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Interval</name>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>15 Days</source>
        <translation>15 Tage</translation>
    </message>
    <message>
        <source>28 Days</source>
        <translation>28 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Zweimonatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Month End</source>
        <translation>Monatsende</translation>
    </message>
    <message>
        <source>Semimonthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Last Business Day</source>
        <translation>Letzter Werktag</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>No budget is open.</source>
        <translation>Es ist kein Budget geöffnet.</translation>
    </message>
    <message>
        <source>No income item has the key %1.</source>
        <translation>Keine Einnahme hat den Schlüssel %1.</translation>
    </message>
    <message>
        <source>No expense item has the key %1.</source>
        <translation>Keine Ausgabe hat den Schlüssel %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n changed occurrence(s) were dropped: their planned date(s) are no longer on the item&apos;s schedule.</source>
        <translation>
            <numerusform>%n geänderte Fälligkeit wurde verworfen: ihr geplantes Datum liegt nicht mehr im Plan des Postens.</numerusform>
            <numerusform>%n geänderte Fälligkeiten wurden verworfen: ihre geplanten Daten liegen nicht mehr im Plan des Postens.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemKind</name>
    <message>
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
</context>
<context>
    <name>OccurrenceCommands</name>
    <message>
        <source>No item of the open budget has the key %1.</source>
        <translation>Kein Posten des geöffneten Budgets hat den Schlüssel %1.</translation>
    </message>
    <message>
        <source>%1 is not a planned occurrence of %2.</source>
        <translation>%1 ist keine geplante Fälligkeit von %2.</translation>
    </message>
    <message>
        <source>The new date must lie within the budget&apos;s period, from %1 to %2.</source>
        <translation>Das neue Datum muss im Zeitraum des Budgets liegen, vom %1 bis zum %2.</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>The password could not be hashed.</source>
        <translation>Das Kennwort konnte nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>No random bytes are available for a password salt.</source>
        <translation>Für das Salz des Kennworts sind keine Zufallsbytes verfügbar.</translation>
    </message>
    <message>
        <source>Password incorrect.  Try again!</source>
        <translation>Kennwort falsch.  Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>The information in the Old Password<byte value="xd"/>entry box does not match.  Try again!</source>
        <translation>Die Angabe im Feld „Altes Kennwort“<byte value="xd"/>stimmt nicht.  Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>The information in the New Password<byte value="xd"/>entry boxes do not match.  Try again!</source>
        <translation>Die Angaben in den Feldern „Neues Kennwort“<byte value="xd"/>stimmen nicht überein.  Bitte erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Adobe Document (*.PDF)</source>
        <translation>Adobe-Dokument (*.PDF)</translation>
    </message>
    <message>
        <source>XML File (*.XML)</source>
        <translation>XML-Datei (*.XML)</translation>
    </message>
    <message>
        <source>Excel File (*.XLS)</source>
        <translation>Excel-Datei (*.XLS)</translation>
    </message>
    <message>
        <source>HTML File (*.HTM)</source>
        <translation>HTML-Datei (*.HTM)</translation>
    </message>
    <message>
        <source>Metafile (*.WMF)</source>
        <translation>Metadatei (*.WMF)</translation>
    </message>
    <message>
        <source>Comma Separated File (*.CSV)</source>
        <translation>Kommagetrennte Datei (*.CSV)</translation>
    </message>
    <message>
        <source>Text File (*.TXT)</source>
        <translation>Textdatei (*.TXT)</translation>
    </message>
    <message>
        <source>RTF File (*.RTF)</source>
        <translation>RTF-Datei (*.RTF)</translation>
    </message>
</context>
<context>
    <name>SaveBudgetAs</name>
    <message>
        <source>No budget is open.</source>
        <translation>Es ist kein Budget geöffnet.</translation>
    </message>
    <message>
        <source>%1 continued into the new period; %2 left out, with no occurrence left in it.</source>
        <translation>%1 in den neuen Zeitraum fortgeführt; %2 ausgelassen, da darin keine Fälligkeit mehr liegt.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Posten</numerusform>
            <numerusform>%n Posten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StagedFiles</name>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>%1 kann nicht nach %2 verschoben werden: %3.</translation>
    </message>
    <message>
        <source>Cannot write %1 to the disk.</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot create a staging folder in %1: %2.</source>
        <translation>In %1 kann kein Zwischenordner angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot create a staging folder in %1.</source>
        <translation>In %1 kann kein Zwischenordner angelegt werden.</translation>
    </message>
    <message>
        <source>%1 The change is finished when the data folder is next opened.</source>
        <translation>%1 Die Änderung wird abgeschlossen, wenn der Datenordner das nächste Mal geöffnet wird.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The data folder &quot;%1&quot; holds no budgets yet. Create a new, empty one?</source>
        <translation>Der Datenordner „%1“ enthält noch keine Budgets. Einen neuen, leeren Datenbestand anlegen?</translation>
    </message>
    <message>
        <source>Fenmoor is already running.</source>
        <translation>Fenmoor läuft bereits.</translation>
    </message>
    <message>
        <source>The Fusion style could not be applied; Fenmoor goes on with the default look.</source>
        <translation>Der Fusion-Stil konnte nicht angewendet werden; Fenmoor verwendet das Standardaussehen.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The data folder &quot;%1&quot; already holds table files; no new store is made there.</source>
        <translation>Der Datenordner „%1“ enthält bereits Tabellendateien; dort wird kein neuer Datenbestand angelegt.</translation>
    </message>
    <message>
        <source>Cannot create the data folder &quot;%1&quot;.</source>
        <translation>Der Datenordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read the table definition file &quot;%1&quot;: %2</source>
        <translation>Die Tabellendefinition „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The store in &quot;%1&quot; cannot be brought up to date: %2</source>
        <translation>Der Datenbestand in „%1“ kann nicht auf den neuesten Stand gebracht werden: %2</translation>
    </message>
    <message>
        <source>The store has no table %1.</source>
        <translation>Der Datenbestand hat keine Tabelle %1.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>Die Tabelle %1 hat kein Feld %2.</translation>
    </message>
    <message>
        <source>The table %1 has no index %2.</source>
        <translation>Die Tabelle %1 hat keinen Index %2.</translation>
    </message>
    <message>
        <source>Cannot open the table file &quot;%1&quot;: %2</source>
        <translation>Die Tabellendatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>it holds no table %1.</source>
        <translation>sie enthält keine Tabelle %1.</translation>
    </message>
    <message>
        <source>its table %1 has no field %2.</source>
        <translation>ihre Tabelle %1 hat kein Feld %2.</translation>
    </message>
    <message>
        <source>Cannot write the table definition file &quot;%1&quot;: %2</source>
        <translation>Die Tabellendefinition „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 The file is damaged; Tidewell&apos;s Repair can mend it.</source>
        <translation>%1 Die Datei ist beschädigt; die Reparatur in Tidewell kann sie wiederherstellen.</translation>
    </message>
    <message>
        <source>The table definition file &quot;%1&quot; is a symbolic link; a definition is only written as a plain file of the data folder. Remove the link, and it is written anew.</source>
        <translation>Die Tabellendefinition „%1“ ist ein symbolischer Link; eine Definition wird nur als gewöhnliche Datei des Datenordners geschrieben. Entfernen Sie den Link, dann wird sie neu geschrieben.</translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Finished backing up %1</source>
        <translation>Sicherung nach %1 abgeschlossen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Finished copying files from 

%1

 to 

%2</source>
        <translation>Dateien kopiert von 

%1

 nach 

%2</translation>
    </message>
    <message>
        <source>The data files in 

%1

are missing.  Start Fenmoor once to create them, or start Tidewell on the folder that holds them: &quot;tidewell FOLDER&quot;, or the value &quot;Data&quot; of the section [General] in %2.<byte value="xd"/>
Or restore the data from a backup and try again.</source>
        <translation>Die Datendateien in 

%1

fehlen.  Starten Sie Fenmoor einmal, um sie anzulegen, oder starten Sie Tidewell mit dem Ordner, der sie enthält: „tidewell ORDNER“ oder mit dem Wert „Data“ im Abschnitt [General] in %2.<byte value="xd"/>
Oder stellen Sie die Daten aus einer Sicherung wieder her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Fusion style could not be applied; Tidewell goes on with the default look.</source>
        <translation>Der Fusion-Stil konnte nicht angewendet werden; Tidewell verwendet das Standardaussehen.</translation>
    </message>
    <message>
        <source>Restoring will overwrite your entire database with your backup Database.  Continue?</source>
        <translation>Beim Wiederherstellen wird Ihr gesamter Datenbestand durch die Sicherung überschrieben.  Fortfahren?</translation>
    </message>
    <message>
        <source>This copies files from the directory that you select<byte value="xd"/><byte value="xd"/>to your existing data folder.<byte value="xd"/><byte value="xd"/>This can replace your existing data.  Continue?</source>
        <translation>Hiermit werden Dateien aus dem gewählten Ordner<byte value="xd"/><byte value="xd"/>in Ihren bestehenden Datenordner kopiert.<byte value="xd"/><byte value="xd"/>Dabei können Ihre bestehenden Daten ersetzt werden.  Fortfahren?</translation>
    </message>
    <message>
        <source>Finished Repairing Data Files.</source>
        <translation>Reparatur der Datendateien abgeschlossen.</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Zip files (*.zip);;All files (*)</source>
        <translation>ZIP-Dateien (*.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: %2</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: %2</translation>
    </message>
    <message>
        <source>The data folder already holds the file &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>Replace it with the one from the backup?</source>
        <translation>Der Datenordner enthält bereits die Datei „%1“.<byte value="xd"/><byte value="xd"/>Soll sie durch die aus der Sicherung ersetzt werden?</translation>
    </message>
    <message>
        <source>Finished restoring to %1</source>
        <translation>Wiederherstellung nach %1 abgeschlossen</translation>
    </message>
    <message>
        <source>It appears that Fenmoor is also running.

Make sure Fenmoor is closed before using the command buttons.</source>
        <translation>Fenmoor scheint ebenfalls zu laufen.

Beenden Sie Fenmoor, bevor Sie die Befehlsschaltflächen verwenden.</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: it is damaged, and its definition file &quot;%2&quot; is missing.</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: sie ist beschädigt, und ihre Definitionsdatei „%2“ fehlt.</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: &quot;%2&quot; cannot be removed.</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: „%2“ lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: the rebuilt file cannot take its place: %2</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: die neu aufgebaute Datei kann nicht an ihre Stelle treten: %2</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: its definition file &quot;%2&quot; holds a statement other than CREATE TABLE or CREATE INDEX.</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: ihre Definitionsdatei „%2“ enthält eine andere Anweisung als CREATE TABLE oder CREATE INDEX.</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: its definition file &quot;%2&quot; is not sound SQL: %3</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: ihre Definitionsdatei „%2“ ist kein gültiges SQL: %3</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: its definition file &quot;%2&quot; holds no table.</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: ihre Definitionsdatei „%2“ enthält keine Tabelle.</translation>
    </message>
    <message>
        <source>Cannot repair the table file &quot;%1&quot;: its definition file &quot;%2&quot; cannot be read: %3</source>
        <translation>Die Tabellendatei „%1“ kann nicht repariert werden: ihre Definitionsdatei „%2“ kann nicht gelesen werden: %3</translation>
    </message>
</context>
<context>
    <name>UpdateBudget</name>
    <message>
        <source>Date must be less than the File Date of %1</source>
        <translation>Das Datum muss vor dem Budgetende am %1 liegen</translation>
    </message>
    <message>
        <source>No budget is open.</source>
        <translation>Es ist kein Budget geöffnet.</translation>
    </message>
    <message>
        <source>Finish will begin the budget on %1 with a beginning balance of %2.</source>
        <translation>„Fertigstellen“ lässt das Budget am %1 mit einem Anfangssaldo von %2 beginnen.</translation>
    </message>
    <message>
        <source>
No item will be removed.</source>
        <translation>
Es wird kein Posten entfernt.</translation>
    </message>
    <message>
        <source>%1 (income)</source>
        <translation>%1 (Einnahme)</translation>
    </message>
    <message>
        <source>%1 (expense)</source>
        <translation>%1 (Ausgabe)</translation>
    </message>
    <message>
        <source>
These items have no occurrence left and will be removed: %1.</source>
        <translation>
Diese Posten haben keine Fälligkeit mehr und werden entfernt: %1.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The update server answered with an error: HTTP %1 %2.</source>
        <translation>Der Aktualisierungsserver antwortete mit einem Fehler: HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Fenmoor could not reach the update server. Check that this computer is connected to the internet, then try again.</source>
        <translation>Fenmoor konnte den Aktualisierungsserver nicht erreichen. Prüfen Sie, ob dieser Computer mit dem Internet verbunden ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>A secure connection to the update server could not be made, so its answer was not read.</source>
        <translation>Es konnte keine sichere Verbindung zum Aktualisierungsserver hergestellt werden, daher wurde seine Antwort nicht gelesen.</translation>
    </message>
    <message>
        <source>The update server sent Fenmoor on to an address that is not secure; it was not followed.</source>
        <translation>Der Aktualisierungsserver hat Fenmoor an eine unsichere Adresse weitergeleitet; der Weiterleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Einzelheiten: %1</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>line %1 is not of the form Name=Value.</source>
        <translation>Zeile %1 hat nicht die Form Name=Wert.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>it has no [Fenmoor] section.</source>
        <translation>sie hat keinen Abschnitt [Fenmoor].</translation>
    </message>
    <message>
        <source>it names no version.</source>
        <translation>sie nennt keine Version.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number such as 1.2.0.0.</source>
        <translation>„%1“ ist keine Versionsnummer wie 1.2.0.0.</translation>
    </message>
    <message>
        <source>it names no download page.</source>
        <translation>sie nennt keine Download-Seite.</translation>
    </message>
    <message>
        <source>the download page &quot;%1&quot; is not an https address.</source>
        <translation>die Download-Seite „%1“ ist keine https-Adresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address; Fenmoor reads update information only over a secure connection.</source>
        <translation>„%1“ ist keine https-Adresse; Fenmoor liest Aktualisierungsinformationen nur über eine sichere Verbindung.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>a second</source>
        <translation>einer Sekunde</translation>
    </message>
    <message>
        <source>The update server did not answer within %1. Try again later.</source>
        <translation>Der Aktualisierungsserver hat nicht innerhalb von %1 geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server sent far more than update information; it was not read.</source>
        <translation>Der Aktualisierungsserver hat weit mehr als Aktualisierungsinformationen gesendet; die Antwort wurde nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>fenmoor::AboutDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Fenmoor</translation>
    </message>
    <message>
        <source>Open the product page in your web browser</source>
        <translation>Die Produktseite im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Daten: %1</translation>
    </message>
    <message>
        <source>Version %1 %2-bit</source>
        <translation>Version %1, %2 Bit</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>fenmoor::BalanceChart</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Below zero</source>
        <translation>Unter null</translation>
    </message>
    <message>
        <source>Lowest balance</source>
        <translation>Niedrigster Saldo</translation>
    </message>
    <message>
        <source>Keep at least %1</source>
        <translation>Mindestsaldo %1</translation>
    </message>
</context>
<context>
    <name>fenmoor::BalanceChartView</name>
    <message>
        <source>Balance chart</source>
        <translation>Saldendiagramm</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Diagramm speichern unter …</translation>
    </message>
    <message>
        <source>Save the chart as a picture or a PDF</source>
        <translation>Das Diagramm als Bild oder PDF speichern</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>fenmoor::BalanceOutlook</name>
    <message>
        <source>Balance at the end of the day: %1</source>
        <translation>Saldo am Ende des Tages: %1</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Buchungen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>fenmoor::BudgetDocument</name>
    <message>
        <source>Ending Balance: %1</source>
        <translation>Endsaldo: %1</translation>
    </message>
    <message>
        <source>Beginning Balance: %1     Total Income: %2</source>
        <translation>Anfangssaldo: %1     Summe Einnahmen: %2</translation>
    </message>
    <message>
        <source>Beginning Balance: %1     Total Expense: %2</source>
        <translation>Anfangssaldo: %1     Summe Ausgaben: %2</translation>
    </message>
    <message>
        <source>No store is open in %1.</source>
        <translation>In %1 ist kein Datenbestand geöffnet.</translation>
    </message>
</context>
<context>
    <name>fenmoor::BudgetListDialog</name>
    <message>
        <source>Are you sure you want to Delete the Budget named &quot;%1&quot;?</source>
        <translation>Möchten Sie das Budget „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Budget</source>
        <translation>Neues Budget</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Budget</source>
        <translation>Budget bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Budget</source>
        <translation>Budget löschen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Kennwort festlegen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>There aren&apos;t any Budgets.  Click New to create one.</source>
        <translation>Es gibt keine Budgets.  Klicken Sie auf „Neu“, um eines anzulegen.</translation>
    </message>
</context>
<context>
    <name>fenmoor::BudgetListModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Beginning Balance</source>
        <translation>Anfangssaldo</translation>
    </message>
</context>
<context>
    <name>fenmoor::BudgetPropertiesDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Budget &amp;Name</source>
        <translation>Budget&amp;name</translation>
    </message>
    <message>
        <source>&amp;Begin Date</source>
        <translation>An&amp;fangsdatum</translation>
    </message>
    <message>
        <source>&amp;End Date</source>
        <translation>&amp;Enddatum</translation>
    </message>
    <message>
        <source>Beginning Ba&amp;lance</source>
        <translation>Anfangs&amp;saldo</translation>
    </message>
    <message>
        <source>&amp;Continue the items into the new period</source>
        <translation>Posten in den neuen Zeitraum &amp;weiterführen</translation>
    </message>
    <message>
        <source>Each item begins at its first occurrence in the new period instead of keeping its dates</source>
        <translation>Jeder Posten beginnt mit seiner ersten Fälligkeit im neuen Zeitraum, statt seine Daten zu behalten</translation>
    </message>
    <message>
        <source>The balance you want to keep at least; the chart draws it, and days below it are counted. Leave it empty for none.</source>
        <translation>Der Saldo, der mindestens bleiben soll; das Diagramm zeigt ihn, und Tage darunter werden gezählt. Leer lassen für keinen.</translation>
    </message>
    <message>
        <source>&amp;Keep at Least</source>
        <translation>&amp;Mindestsaldo</translation>
    </message>
</context>
<context>
    <name>fenmoor::ChangedOccurrencesDialog</name>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Changed Occurrences</source>
        <translation>Geänderte Fälligkeiten</translation>
    </message>
    <message>
        <source>Occurrences of %1 changed from the plan:</source>
        <translation>Vom Plan abweichende Fälligkeiten von %1:</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Put the selected occurrence back to the plan</source>
        <translation>Die gewählte Fälligkeit auf den Plan zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>fenmoor::ItemDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>An&amp;fang</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Interval</source>
        <translation>&amp;Intervall</translation>
    </message>
    <message>
        <source>If on a &amp;weekend</source>
        <translation>Am &amp;Wochenende</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Betrag</translation>
    </message>
    <message>
        <source>Keep the day</source>
        <translation>Tag beibehalten</translation>
    </message>
    <message>
        <source>Move to the Friday before</source>
        <translation>Auf den Freitag davor verschieben</translation>
    </message>
    <message>
        <source>Move to the Monday after</source>
        <translation>Auf den Montag danach verschieben</translation>
    </message>
    <message>
        <source>Income &amp;Name</source>
        <translation>&amp;Name der Einnahme</translation>
    </message>
    <message>
        <source>Expense &amp;Name</source>
        <translation>&amp;Name der Ausgabe</translation>
    </message>
</context>
<context>
    <name>fenmoor::ItemGridModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>fenmoor::LedgerGridModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Beginning Balance</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Planned: %1 on %2</source>
        <translation>Geplant: %1 am %2</translation>
    </message>
</context>
<context>
    <name>fenmoor::MainWindow</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu …</translation>
    </message>
    <message>
        <source>New Budget</source>
        <translation>Neues Budget</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open Budget</source>
        <translation>Budget öffnen</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau …</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>&amp;Save Budget As...</source>
        <translation>Budget speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Save Budget As</source>
        <translation>Budget speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>&amp;Backup Data...</source>
        <translation>Daten &amp;sichern …</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>&amp;Restore Data...</source>
        <translation>Daten &amp;wiederherstellen …</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;mm/dd/yyyy</source>
        <translation>&amp;mm/dd/yyyy</translation>
    </message>
    <message>
        <source>Set Date Format to mm/dd/yyyy</source>
        <translation>Datumsformat mm/dd/yyyy verwenden</translation>
    </message>
    <message>
        <source>&amp;dd/mm/yyyy</source>
        <translation>&amp;dd/mm/yyyy</translation>
    </message>
    <message>
        <source>Set Date Format to dd/mm/yyyy</source>
        <translation>Datumsformat dd/mm/yyyy verwenden</translation>
    </message>
    <message>
        <source>dd/mmm/&amp;yy</source>
        <translation>dd/mmm/&amp;yy</translation>
    </message>
    <message>
        <source>Set Date Format to dd/mmm/yy</source>
        <translation>Datumsformat dd/mmm/yy verwenden</translation>
    </message>
    <message>
        <source>E&amp;xit Fenmoor...</source>
        <translation>Fenmoor &amp;beenden …</translation>
    </message>
    <message>
        <source>Exit Fenmoor</source>
        <translation>Fenmoor beenden</translation>
    </message>
    <message>
        <source>Fenmoor &amp;Help</source>
        <translation>Fenmoor-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>&amp;Check for Update...</source>
        <translation>Nach &amp;Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;About Fenmoor...</source>
        <translation>Ü&amp;ber Fenmoor …</translation>
    </message>
    <message>
        <source>About Fenmoor</source>
        <translation>Über Fenmoor</translation>
    </message>
    <message>
        <source>Follow Desktop &amp;Colours</source>
        <translation>&amp;Farben der Arbeitsumgebung verwenden</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s colours instead of Fenmoor&apos;s own</source>
        <translation>Die Farben der Arbeitsumgebung statt der eigenen Farben von Fenmoor verwenden</translation>
    </message>
    <message>
        <source>Add Income</source>
        <translation>Einnahme hinzufügen</translation>
    </message>
    <message>
        <source>Edit Income</source>
        <translation>Einnahme bearbeiten</translation>
    </message>
    <message>
        <source>Delete Income</source>
        <translation>Einnahme löschen</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Edit Expense</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Ausgabe löschen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Budget</source>
        <translation>Budget aktualisieren</translation>
    </message>
    <message>
        <source>F&amp;ile</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>D&amp;ate Format</source>
        <translation>D&amp;atumsformat</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schriftart ändern</translation>
    </message>
    <message>
        <source>Copy Budget to Clipboard</source>
        <translation>Budget in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Income</source>
        <translation>&amp;Einnahmen</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>A&amp;usgaben</translation>
    </message>
    <message>
        <source>&amp;Budget</source>
        <translation>&amp;Budget</translation>
    </message>
    <message>
        <source>&amp;Change This Occurrence...</source>
        <translation>Diese Fälligkeit ä&amp;ndern …</translation>
    </message>
    <message>
        <source>Change this occurrence only: its date or amount</source>
        <translation>Nur diese Fälligkeit ändern: ihr Datum oder ihren Betrag</translation>
    </message>
    <message>
        <source>&amp;Skip This Occurrence</source>
        <translation>Diese Fälligkeit &amp;auslassen</translation>
    </message>
    <message>
        <source>Leave this occurrence out of the budget</source>
        <translation>Diese Fälligkeit im Budget auslassen</translation>
    </message>
    <message>
        <source>&amp;Put Back to Plan</source>
        <translation>Auf den Plan &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Put this occurrence back as its item plans it</source>
        <translation>Diese Fälligkeit so zurücksetzen, wie ihr Posten sie plant</translation>
    </message>
    <message>
        <source>Changed &amp;Occurrences...</source>
        <translation>&amp;Geänderte Fälligkeiten …</translation>
    </message>
    <message>
        <source>List the changed occurrences of this income</source>
        <translation>Die geänderten Fälligkeiten dieser Einnahme auflisten</translation>
    </message>
    <message>
        <source>List the changed occurrences of this expense</source>
        <translation>Die geänderten Fälligkeiten dieser Ausgabe auflisten</translation>
    </message>
    <message>
        <source>Invalid sort order &quot;%1&quot; in the settings.</source>
        <translation>Ungültige Sortierung „%1“ in den Einstellungen.</translation>
    </message>
    <message>
        <source>The items are listed by begin date instead.</source>
        <translation>Die Posten werden stattdessen nach Anfangsdatum aufgelistet.</translation>
    </message>
    <message>
        <source>Fenmoor - %1</source>
        <translation>Fenmoor - %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Fenmoor?</source>
        <translation>Möchten Sie Fenmoor wirklich beenden?</translation>
    </message>
    <message>
        <source>Close Budget and proceed with data backup?</source>
        <translation>Budget schließen und die Daten sichern?</translation>
    </message>
    <message>
        <source>Zip Files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Finished backing up %1</source>
        <translation>Sicherung nach %1 abgeschlossen</translation>
    </message>
    <message>
        <source>Zip files (*.zip);;All files (*)</source>
        <translation>ZIP-Dateien (*.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Finished restoring to %1</source>
        <translation>Wiederherstellung nach %1 abgeschlossen</translation>
    </message>
    <message>
        <source>Tallowby Files (*.tlw)</source>
        <translation>Tallowby-Dateien (*.tlw)</translation>
    </message>
    <message>
        <source>HTML Files (*.htm)</source>
        <translation>HTML-Dateien (*.htm)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>You must create a Budget first!</source>
        <translation>Sie müssen zuerst ein Budget anlegen!</translation>
    </message>
    <message>
        <source>Export Budget</source>
        <translation>Budget exportieren</translation>
    </message>
    <message>
        <source>Export to %1 is complete.</source>
        <translation>Der Export nach %1 ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Delete selected Income?</source>
        <translation>Gewählte Einnahme löschen?</translation>
    </message>
    <message>
        <source>Delete selected Expense?</source>
        <translation>Gewählte Ausgabe löschen?</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Rechner öffnen</translation>
    </message>
</context>
<context>
    <name>fenmoor::OccurrenceDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Change Occurrence</source>
        <translation>Fälligkeit ändern</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Betrag</translation>
    </message>
</context>
<context>
    <name>fenmoor::PasswordDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
</context>
<context>
    <name>fenmoor::ReportPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Der Drucker konnte das Dokument nicht abschließen.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source> Page %1 of %2</source>
        <translation> Seite %1 von %2</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Vorschau schließen</translation>
    </message>
</context>
<context>
    <name>fenmoor::SetPasswordDialog</name>
    <message>
        <source>Type Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Retype Password</source>
        <translation>Kennwort wiederholen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Kennwort festlegen</translation>
    </message>
    <message>
        <source>O&amp;ld Password</source>
        <translation>A&amp;ltes Kennwort</translation>
    </message>
    <message>
        <source>&amp;New Password</source>
        <translation>&amp;Neues Kennwort</translation>
    </message>
    <message>
        <source>Con&amp;firm</source>
        <translation>&amp;Bestätigen</translation>
    </message>
</context>
<context>
    <name>fenmoor::UpdateBudgetWizard</name>
    <message>
        <source>Update Budget</source>
        <translation>Budget aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>This page shows the income that has occurred since the Date specified on the first page.</source>
        <translation>Diese Seite zeigt die Einnahmen, die seit dem auf der ersten Seite angegebenen Datum angefallen sind.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>This page shows the expenses that have occurred since the Date specified on the first page.</source>
        <translation>Diese Seite zeigt die Ausgaben, die seit dem auf der ersten Seite angegebenen Datum angefallen sind.</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>Beginning &amp;Balance</source>
        <translation>Anfangs&amp;saldo</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>This wizard automates the process of updating your budget.  First, select the date you would like for the budget to be updated to.  Then, change the Balance if necessary.</source>
        <translation>Dieser Assistent bringt Ihr Budget auf den neuesten Stand.  Wählen Sie zuerst das Datum, bis zu dem das Budget aktualisiert werden soll.  Ändern Sie dann bei Bedarf den Saldo.</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>fenmoor::UpdateCheckWizard</name>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Find out whether a newer version of Fenmoor is available.</source>
        <translation>Prüfen, ob eine neuere Version von Fenmoor verfügbar ist.</translation>
    </message>
    <message>
        <source>Fenmoor will read the update information at this address:</source>
        <translation>Fenmoor liest die Aktualisierungsinformationen von dieser Adresse:</translation>
    </message>
    <message>
        <source>You have version %1. Nothing is downloaded or installed: when there is a newer version, you can open its download page in your web browser.</source>
        <translation>Sie haben Version %1. Es wird nichts heruntergeladen oder installiert: Gibt es eine neuere Version, können Sie ihre Download-Seite im Webbrowser öffnen.</translation>
    </message>
    <message>
        <source>Click Next to check now.</source>
        <translation>Klicken Sie auf „Weiter“, um jetzt zu prüfen.</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Aktualisierungsinformationen</translation>
    </message>
    <message>
        <source>The newest version of Fenmoor, compared with yours.</source>
        <translation>Die neueste Version von Fenmoor im Vergleich mit Ihrer.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Neuerungen:</translation>
    </message>
    <message>
        <source>&amp;Open Download Page</source>
        <translation>Download-Seite ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>The update address &quot;%1&quot; is not an https address. Fenmoor checks for updates only over a secure connection; correct the value UpdateURL in the section Settings of Fenmoor&apos;s settings.</source>
        <translation>Die Aktualisierungsadresse „%1“ ist keine https-Adresse. Fenmoor sucht nur über eine sichere Verbindung nach Aktualisierungen; korrigieren Sie den Wert UpdateURL im Abschnitt Settings der Einstellungen von Fenmoor.</translation>
    </message>
    <message>
        <source>The update information at %1 is not in the expected form: %2</source>
        <translation>Die Aktualisierungsinformationen unter %1 haben nicht die erwartete Form: %2</translation>
    </message>
    <message>
        <source>A newer version of Fenmoor is available.</source>
        <translation>Eine neuere Version von Fenmoor ist verfügbar.</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Sie haben die neueste Version.</translation>
    </message>
    <message>
        <source>Your version: %1
Newest version: %2</source>
        <translation>Ihre Version: %1
Neueste Version: %2</translation>
    </message>
    <message>
        <source>The web browser could not be started. The download page is %1</source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Die Download-Seite ist %1</translation>
    </message>
</context>
<context>
    <name>fenmoor::UpdateRowsModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>fenmoor::tidewell::TidewellWindow</name>
    <message>
        <source>Backup Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Repair Data</source>
        <translation>Daten reparieren</translation>
    </message>
    <message>
        <source>Copy Data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Backup Data</source>
        <translation>Daten &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Restore Data</source>
        <translation>Daten &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Re&amp;pair Data</source>
        <translation>Daten &amp;reparieren</translation>
    </message>
    <message>
        <source>&amp;Copy Data</source>
        <translation>Daten &amp;kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Tidewell for Fenmoor<byte value="xd"/>Version %1<byte value="xd"/><byte value="xd"/>The Fenmoor developers<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/></source>
        <translation>Tidewell für Fenmoor<byte value="xd"/>Version %1<byte value="xd"/><byte value="xd"/>Die Fenmoor-Entwickler<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
</context>
<context>
    <name>fenmoor::ui::DateBox</name>
    <message>
        <source>Choose a date from the calendar (Alt+Down)</source>
        <translation>Ein Datum im Kalender wählen (Alt+Unten)</translation>
    </message>
</context>
<context>
    <name>fenmoor::ui::HelpWindow</name>
    <message>
        <source>Fenmoor Help</source>
        <translation>Fenmoor-Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Contents (Alt+Home)</source>
        <translation>Inhalt (Alt+Pos1)</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help page not found&lt;/h2&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; is not in the folder &lt;b&gt;%2&lt;/b&gt;. The help pages come with Fenmoor: in the folder &lt;i&gt;help&lt;/i&gt; beside the program, or in &lt;i&gt;share/fenmoor/help&lt;/i&gt; of the installed program. Installing the fenmoor package again brings them back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfeseite nicht gefunden&lt;/h2&gt;&lt;p&gt;Die Hilfeseite &lt;b&gt;%1&lt;/b&gt; ist nicht im Ordner &lt;b&gt;%2&lt;/b&gt;. Die Hilfeseiten gehören zu Fenmoor: im Ordner &lt;i&gt;help&lt;/i&gt; neben dem Programm oder in &lt;i&gt;share/fenmoor/help&lt;/i&gt; des installierten Programms. Wenn Sie das Paket fenmoor erneut installieren, sind sie wieder da.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fenmoor Help - %1</source>
        <translation>Fenmoor-Hilfe - %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>Das Hauptfenster</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Income and expense items</source>
        <translation>Einnahmen und Ausgaben</translation>
    </message>
    <message>
        <source>The ledger</source>
        <translation>Die Buchungsliste</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Kennwörter</translation>
    </message>
    <message>
        <source>Update Budget wizard</source>
        <translation>Assistent „Budget aktualisieren“</translation>
    </message>
    <message>
        <source>Save Budget As</source>
        <translation>Budget speichern unter</translation>
    </message>
    <message>
        <source>Report and printing</source>
        <translation>Bericht und Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Backup and restore</source>
        <translation>Sichern und Wiederherstellen</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>Über Fenmoor und Einstellungen</translation>
    </message>
    <message>
        <source>Changing one occurrence</source>
        <translation>Eine Fälligkeit ändern</translation>
    </message>
    <message>
        <source>The chart and the summary</source>
        <translation>Das Diagramm und die Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>fenmoor::ui::MoneyBox</name>
    <message>
        <source>Open the calculator (Alt+Down)</source>
        <translation>Den Rechner öffnen (Alt+Unten)</translation>
    </message>
</context>
<context>
    <name>fenmoor::ui::MoneyCalculator</name>
    <message>
        <source>&amp;Use this</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
