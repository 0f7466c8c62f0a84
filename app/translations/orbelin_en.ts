<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CatalogueChartsDialog</name>
    <message>
        <source>Katalog-Diagramme</source>
        <translation>Catalogue charts</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>&amp;Massen</source>
        <translation>&amp;Masses</translation>
    </message>
</context>
<context>
    <name>CatalogueDatabaseDialog</name>
    <message>
        <source>Katalogdatenbank %1</source>
        <extracomment>The window title; %1 is the database&apos;s file name.</extracomment>
        <translation>Catalogue database %1</translation>
    </message>
    <message>
        <source>J- oder B-Namen suchen</source>
        <translation>Search J or B names</translation>
    </message>
    <message>
        <source>Doppelsternpulsare mit mindestens zwei relativistischen Effekten: %1</source>
        <extracomment>Above the list; %1 is how many binaries it holds.</extracomment>
        <translation>Binary pulsars with two or more relativistic effects: %1</translation>
    </message>
    <message>
        <source>Kein Doppelsternpulsar dieses Namens in der Datenbank.</source>
        <translation>No binary pulsar of this name in the database.</translation>
    </message>
    <message>
        <source>Nicht lesbar: %1</source>
        <extracomment>%1 is &quot;file:line: reason&quot;, the reason in English.</extracomment>
        <translation>Not readable: %1</translation>
    </message>
    <message>
        <source>Begleiter: %1. Gemessene Effekte: %2.</source>
        <extracomment>%1 is the companion&apos;s kind as the catalogue writes it (NS, He, CO, MS, ...), %2 the effects&apos; keys.</extracomment>
        <translation>Companion: %1. Measured effects: %2.</translation>
    </message>
</context>
<context>
    <name>CatalogueDialog</name>
    <message>
        <source>Katalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Name suchen</source>
        <translation>Search by name</translation>
    </message>
    <message>
        <source>Kein Pulsar dieses Namens im Katalog.</source>
        <translation>No pulsar of this name in the catalogue.</translation>
    </message>
    <message>
        <source>Das Massenverhältnis R = %1 stammt aus %2.</source>
        <translation>The mass ratio R = %1 comes from %2.</translation>
    </message>
    <message>
        <source>Quelle: %1</source>
        <translation>Source: %1</translation>
    </message>
</context>
<context>
    <name>CatalogueTableDialog</name>
    <message>
        <source>gibt die Massen</source>
        <translation>gives the masses</translation>
    </message>
    <message>
        <source>stimmt überein</source>
        <translation>agrees</translation>
    </message>
    <message>
        <source>weicht ab</source>
        <translation>disagrees</translation>
    </message>
    <message>
        <source>noch kein Test</source>
        <translation>not a test yet</translation>
    </message>
    <message>
        <source>Katalog als Tabelle</source>
        <translation>Catalogue as a table</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Massen aus</source>
        <translation>Masses from</translation>
    </message>
    <message>
        <source>%1 gemessen / vorhergesagt</source>
        <extracomment>A column of the measured over the predicted value; %1 is the effect&apos;s key (OMDOT, GAMMA, ...).</extracomment>
        <translation>%1 measured / predicted</translation>
    </message>
    <message>
        <source> (nur ω̇)</source>
        <extracomment>After the total mass where the periastron advance alone gives it.</extracomment>
        <translation> (ω̇ alone)</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern…</source>
        <translation>Save as &amp;CSV…</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht gespeichert werden.

%1</source>
        <extracomment>%1 is the file and why it could not be written (in English).</extracomment>
        <translation>The table could not be saved.

%1</translation>
    </message>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep the pattern.</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>m_P (Sonnenmassen)</source>
        <translation>m_P (solar masses)</translation>
    </message>
    <message>
        <source>m_C (Sonnenmassen)</source>
        <translation>m_C (solar masses)</translation>
    </message>
    <message>
        <source>M (Sonnenmassen)</source>
        <translation>M (solar masses)</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Der Ordner %1 nimmt keine neue Datei auf, die sie ersetzen könnte (%2).</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>The folder %1 takes no new file to replace it with (%2).</translation>
    </message>
    <message>
        <source>Die alte Datei lässt sich nicht zur Sicherheit aufheben (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>The old file cannot be kept to restore it on failure (%1).</translation>
    </message>
    <message>
        <source>Die Datei gehört einem anderen Benutzer, und im Ordner %1 (Sticky-Bit) darf nur er sie ersetzen.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>The file belongs to another user, and in the folder %1 (sticky bit) only they may replace it.</translation>
    </message>
    <message>
        <source>Das ist eine benannte Pipe; das Fenster schreibt nur in gewöhnliche Dateien.</source>
        <translation>It is a named pipe; the window writes regular files only.</translation>
    </message>
    <message>
        <source>Das ist ein Gerät; das Fenster schreibt nur in gewöhnliche Dateien.</source>
        <translation>It is a device; the window writes regular files only.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Die symbolische Verknüpfung %1 gehört einem anderen Benutzer; in einem gemeinsamen Ordner mit Sticky-Bit (%2) folgt das Fenster nur Verknüpfungen des Benutzers selbst oder des Ordnerbesitzers.</source>
        <extracomment>%1 is a symbolic link, %2 its folder.</extracomment>
        <translation>The symbolic link %1 belongs to another user; in a shared folder with the sticky bit (%2) the window follows only links of the user writing or of the folder&apos;s owner.</translation>
    </message>
    <message>
        <source>%1 ist schreibgeschützt (Modus %2).</source>
        <extracomment>%1 is a file, %2 its mode in octal (&quot;0444&quot;).</extracomment>
        <translation>%1 is write-protected (mode %2).</translation>
    </message>
    <message>
        <source>(%1 ist eine symbolische Verknüpfung auf diese Datei.)</source>
        <extracomment>%1 is the name chosen, a symbolic link to the file the question names.</extracomment>
        <translation>(%1 is a symbolic link to this file.)</translation>
    </message>
    <message>
        <source>Sie ist schreibgeschützt (Modus %1).</source>
        <extracomment>%1 is the file&apos;s mode in octal (&quot;0444&quot;).</extracomment>
        <translation>It is write-protected (mode %1).</translation>
    </message>
    <message>
        <source>Die Datei oder ihr Ordner existiert nicht.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Zugriff verweigert.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>It is a folder.</translation>
    </message>
</context>
<context>
    <name>EffectsHelpDialog</name>
    <message>
        <source>Die Effekte erklärt – Orbelin</source>
        <extracomment>The caption of the page that explains the effects.</extracomment>
        <translation>The effects explained – Orbelin</translation>
    </message>
    <message>
        <source>Die Effekte erklärt</source>
        <translation>The effects explained</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Orbelin</source>
        <extracomment>The caption of the error report: the program&apos;s name.</extracomment>
        <translation>Orbelin</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null.</source>
        <translation>Floating-point division by zero.</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation.</source>
        <translation>Invalid floating-point operation.</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf.</source>
        <translation>Floating-point overflow.</translation>
    </message>
    <message>
        <source>Gleitkommafehler.</source>
        <translation>Floating-point error.</translation>
    </message>
    <message>
        <source>Die Zwischenablage kann nicht geöffnet werden.</source>
        <translation>The clipboard cannot be opened.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>HoverReadout</name>
    <message>
        <source>Pulsar-Masse: %1 Sonnenmassen</source>
        <translation>Pulsar mass: %1 solar masses</translation>
    </message>
    <message>
        <source>Partner-Masse: %1 Sonnenmassen</source>
        <translation>Companion mass: %1 solar masses</translation>
    </message>
    <message>
        <source>Schnittpunkt von &quot;Omega Punkt&quot; und &quot;gamma&quot;</source>
        <translation>Crossing of &quot;omega dot&quot; and &quot;gamma&quot;</translation>
    </message>
    <message>
        <source>Bahnzerfall gemessen / vorhergesagt: %1</source>
        <translation>Orbital decay measured / predicted: %1</translation>
    </message>
</context>
<context>
    <name>LegendChecks</name>
    <message>
        <source>%1 zeigen</source>
        <extracomment>The accessible name of a legend checkbox: %1 names the effect.</extracomment>
        <translation>Show %1</translation>
    </message>
    <message>
        <source>%1 (ausgeschlossen)</source>
        <extracomment>The mass function&apos;s checkbox: %1 is its name.</extracomment>
        <translation>%1 (excluded)</translation>
    </message>
    <message>
        <source>%1 erklärt…</source>
        <extracomment>A legend checkbox&apos;s context menu: %1 names the effect.</extracomment>
        <translation>%1 explained…</translation>
    </message>
    <message>
        <source>Rechtsklick oder F1: der Effekt erklärt</source>
        <translation>Right click or F1: the effect explained</translation>
    </message>
</context>
<context>
    <name>ParameterTableModel</name>
    <message>
        <source>Umlaufdauer</source>
        <translation>Orbital period</translation>
    </message>
    <message>
        <source>Projizierte große Halbachse</source>
        <translation>Projected semi-major axis</translation>
    </message>
    <message>
        <source>Exzentrizität</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>e sin ω</source>
        <translation>e sin ω</translation>
    </message>
    <message>
        <source>e cos ω</source>
        <translation>e cos ω</translation>
    </message>
    <message>
        <source>Periastrondrehung</source>
        <translation>Periastron advance</translation>
    </message>
    <message>
        <source>Bahnzerfall</source>
        <translation>Orbital decay</translation>
    </message>
    <message>
        <source>Änderung der Halbachse</source>
        <translation>Change of the semi-major axis</translation>
    </message>
    <message>
        <source>Begleitermasse (Shapiro-Reichweite)</source>
        <translation>Companion mass (Shapiro range)</translation>
    </message>
    <message>
        <source>sin i (Shapiro-Form)</source>
        <translation>sin i (Shapiro shape)</translation>
    </message>
    <message>
        <source>Bahnneigung</source>
        <translation>Inclination</translation>
    </message>
    <message>
        <source>Shapiro-Form -ln(1 - sin i)</source>
        <translation>Shapiro shape -ln(1 - sin i)</translation>
    </message>
    <message>
        <source>Orthometrische Amplitude</source>
        <translation>Orthometric amplitude</translation>
    </message>
    <message>
        <source>Vierte Harmonische</source>
        <translation>Fourth harmonic</translation>
    </message>
    <message>
        <source>Orthometrisches Verhältnis</source>
        <translation>Orthometric ratio</translation>
    </message>
    <message>
        <source>Gesamtmasse</source>
        <translation>Total mass</translation>
    </message>
    <message>
        <source>Massenverhältnis</source>
        <translation>Mass ratio</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>± σ</source>
        <translation>± σ</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Zeitdilatation</source>
        <translation>Time dilation</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl für %2: als Dezimalzeichen gilt hier „%3“ (oder der Punkt).</source>
        <extracomment>%1 is the text typed, %2 the parameter&apos;s key, %3 the decimal separator of the window&apos;s language.</extracomment>
        <translation>“%1” is not a number for %2: the decimal separator here is “%3” (or the point).</translation>
    </message>
    <message>
        <source>Die Unsicherheit von %1 kann nicht negativ sein.</source>
        <extracomment>%1 is the parameter&apos;s key.</extracomment>
        <translation>The uncertainty of %1 cannot be negative.</translation>
    </message>
    <message>
        <source>Die Exzentrizität (ECC) muss mindestens 0 und kleiner als 1 sein: bei 1 und darüber ist die Bahn nicht gebunden.</source>
        <translation>The eccentricity (ECC) must be at least 0 and less than 1: at 1 and above the orbit is not bound.</translation>
    </message>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 zu groß oder zu klein: Beträge von 1e-30 bis 1e30 (oder 0) gelten, wie in einer Timing-Datei.</source>
        <extracomment>%1 is the text typed, %2 the parameter&apos;s key.</extracomment>
        <translation>“%1” is too large or too small for %2: magnitudes from 1e-30 to 1e30 (or 0) are taken, as in a timing file.</translation>
    </message>
    <message>
        <source>%1 muss größer als 0 sein.</source>
        <extracomment>%1 is the parameter&apos;s key.</extracomment>
        <translation>%1 must be greater than 0.</translation>
    </message>
    <message>
        <source>sin i (SINI) muss zwischen 0 und 1 liegen.</source>
        <translation>sin i (SINI) must lie between 0 and 1.</translation>
    </message>
    <message>
        <source>Die Bahnneigung (KIN) muss zwischen 0 und 180 Grad liegen.</source>
        <translation>The inclination (KIN) must lie between 0 and 180 degrees.</translation>
    </message>
    <message>
        <source>1σ-Unsicherheit %1; 0 heißt: festgehalten, nicht gemessen</source>
        <extracomment>Tooltip of the uncertainty column: %1 is the uncertainty to every digit; 0 means the value was not fitted.</extracomment>
        <translation>1σ uncertainty %1; 0 means held fixed, not measured</translation>
    </message>
    <message>
        <source>Drehfrequenz</source>
        <translation>Spin frequency</translation>
    </message>
    <message>
        <source>Abbremsung</source>
        <translation>Spin-down</translation>
    </message>
    <message>
        <source>Drehperiode</source>
        <translation>Spin period</translation>
    </message>
    <message>
        <source>Radiale Bahnverformung</source>
        <translation>Radial orbit deformation</translation>
    </message>
    <message>
        <source>Winkelbahnverformung</source>
        <translation>Angular orbit deformation</translation>
    </message>
    <message>
        <source>Trägheitsmoment in 10⁴⁵ g cm²</source>
        <translation>Moment of inertia in 10⁴⁵ g cm²</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Der Katalog kennt keinen Pulsar „%1“.</source>
        <extracomment>%1 is the name given after --example.</extracomment>
        <translation>The catalogue has no pulsar “%1”.</translation>
    </message>
    <message>
        <source>Aufruf: orbelin [OPTION] [DATEI.par …]

Orbelin zeichnet das Massendiagramm von Doppelpulsaren für den Unterricht.
Ohne Dateien öffnet es das Diagramm von PSR 1913+16 mit seinen Ziffernrädern;
jede Timing-Parameterdatei (.par) öffnet ein Pulsarfenster für ihren Pulsar:
die Kurven aller gemessenen Effekte, die Massen und die Tests der Relativitätstheorie.

  --catalogue       den Katalog berühmter Doppelpulsare öffnen
  --example NAME    einen Pulsar des Katalogs öffnen (etwa J0737-3039A)
  --open            eine Timing-Parameterdatei zum Öffnen wählen
  -h, --help        diese Hilfe zeigen
  --version         die Version zeigen

Im klassischen Fenster öffnet Strg+O das Pulsarfenster.
Ohne Fenster rechnet und zeichnet orbelin-chart dasselbe (man orbelin-chart).
</source>
        <extracomment>orbelin --help; keep the options as they are, translate their descriptions.</extracomment>
        <translation>Usage: orbelin [OPTION] [FILE.par …]

Orbelin draws the mass–mass diagram of binary pulsars for teaching.
Without files it opens the chart of PSR 1913+16 with its digit spinners;
each timing parameter file (.par) opens a pulsar window for its pulsar:
the curves of every measured effect, the masses and the tests of relativity.

  --catalogue       open the catalogue of famous binary pulsars
  --example NAME    open a pulsar of the catalogue (such as J0737-3039A)
  --open            choose a timing parameter file to open
  -h, --help        show this help
  --version         show the version

In the classic window, Ctrl+O opens the pulsar window.
Without a window, orbelin-chart computes and draws the same (man orbelin-chart).
</translation>
    </message>
</context>
<context>
    <name>PulsarChartWidget</name>
    <message>
        <source>Massendiagramm</source>
        <extracomment>The accessible name of the chart in the pulsar window.</extracomment>
        <translation>Mass–mass diagram</translation>
    </message>
    <message>
        <source>Mausrad, +/- und Ziehen zoomen und verschieben; Pos1 zeigt alles</source>
        <translation>Mouse wheel, +/- and dragging zoom and pan; Home shows everything</translation>
    </message>
</context>
<context>
    <name>PulsarListDialog</name>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
</context>
<context>
    <name>PulsarReadout</name>
    <message>
        <source>%1 und %2</source>
        <extracomment>Two effects whose loci give the masses, by their symbols.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Keine Massen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>No masses: %1</translation>
    </message>
    <message>
        <source>Pulsar: %1 Sonnenmassen</source>
        <extracomment>The pulsar mass with its uncertainty, in solar masses.</extracomment>
        <translation>Pulsar: %1 solar masses</translation>
    </message>
    <message>
        <source>Begleiter: %1 Sonnenmassen</source>
        <translation>Companion: %1 solar masses</translation>
    </message>
    <message>
        <source>%1 gemessen / vorhergesagt: %2</source>
        <extracomment>A test of general relativity without uncertainties to judge it by: %1 the effect&apos;s symbol, %2 measured / predicted.</extracomment>
        <translation>%1 measured / predicted: %2</translation>
    </message>
    <message>
        <source>Achtung: die Unsicherheiten gelten hier nicht in erster Ordnung</source>
        <translation>Note: the first-order uncertainties do not hold here</translation>
    </message>
    <message>
        <source>Pulsar: %1 Sonnenmassen, Begleiter: %2 Sonnenmassen</source>
        <translation>Pulsar: %1 solar masses, companion: %2 solar masses</translation>
    </message>
    <message>
        <source>aus %1 (diese beiden geben die Massen, alle anderen sind Tests)</source>
        <extracomment>%1 names the two effects, &quot;ω̇ und s&quot;; every other effect is then a test.</extracomment>
        <translation>from %1 (these two give the masses, every other effect is a test)</translation>
    </message>
    <message>
        <source>Ṗb wie beobachtet verglichen</source>
        <translation>Ṗb compared as observed</translation>
    </message>
    <message>
        <source>Entfernung: %1 kpc</source>
        <extracomment>The distance the terms use, kiloparsecs.</extracomment>
        <translation>Distance: %1 kpc</translation>
    </message>
    <message>
        <source>Kinematische Entfernung: %1 kpc</source>
        <extracomment>The distance at which the intrinsic decay equals general relativity&apos;s, kiloparsecs.</extracomment>
        <translation>Kinematic distance: %1 kpc</translation>
    </message>
    <message>
        <source>Die Bahn ist nicht brauchbar: PB muss eine positive Zahl sein und die Exzentrizität unter 1 liegen.</source>
        <translation>the orbit is not usable: PB must be a positive number and the eccentricity below 1.</translation>
    </message>
    <message>
        <source>%1 sind nicht zwei gemessene Effekte dieses Systems.</source>
        <extracomment>%1 is a pair of effects by their symbols.</extracomment>
        <translation>%1 are not two measured effects of this system.</translation>
    </message>
    <message>
        <source>Weniger als zwei gemessene post-Kepler-Effekte: die Massen sind nicht zu finden.</source>
        <translation>fewer than two measured post-Keplerian effects: the masses cannot be found.</translation>
    </message>
    <message>
        <source>Die Kurven von %1 schneiden sich im durchsuchten Bereich nicht.</source>
        <extracomment>%1 is a pair of effects by their symbols.</extracomment>
        <translation>the loci of %1 do not cross in the range searched.</translation>
    </message>
    <message>
        <source>Keine zwei gemessenen Kurven schneiden sich im durchsuchten Bereich.</source>
        <translation>no two measured loci cross in the range searched.</translation>
    </message>
    <message>
        <source>Nur %1 sind gemessen: der Bahnzerfall bildet ein Paar nur, wenn es unter „Massen aus“ gewählt ist, denn der beobachtete Zerfall enthält auch Bewegungsterme.</source>
        <extracomment>%1 is a pair of effects by their symbols, the orbital decay first.</extracomment>
        <translation>only %1 are measured: the orbital decay joins a pair only when it is chosen under “Masses from”, since the observed decay also holds terms of the pulsar&apos;s motion.</translation>
    </message>
    <message>
        <source>%1 noch kein Test: die Vorhersage %2 liegt weniger als %4σ von null (σ = %3)</source>
        <extracomment>An effect the measurement cannot yet tell from none: %1 its symbol, %2 general relativity&apos;s prediction, %3 the combined sigma, %4 the number of sigmas (3).</extracomment>
        <translation>%1 not yet a test: the prediction %2 lies less than %4σ from zero (σ = %3)</translation>
    </message>
    <message>
        <source>%1 gemessen / vorhergesagt: %2 (%3): widerspricht, mehr als Messfehler erklären; Messung oder Korrekturen prüfen</source>
        <extracomment>A test that disagrees with general relativity: %1 the effect&apos;s symbol, %2 measured / predicted with its sigma, %3 how far off in the combined sigma, &quot;+3.5σ&quot;.</extracomment>
        <translation>%1 measured / predicted: %2 (%3): disagrees, by more than measurement errors explain; check the measurement or its corrections</translation>
    </message>
    <message>
        <source>%1 gemessen / vorhergesagt: %2 (%3): stimmt im Rahmen der Messfehler</source>
        <extracomment>A test that agrees with general relativity: %1 the effect&apos;s symbol, %2 measured / predicted with its sigma, %3 how far off in the combined sigma, &quot;−0.6σ&quot;.</extracomment>
        <translation>%1 measured / predicted: %2 (%3): agrees within the measurement errors</translation>
    </message>
    <message>
        <source>Ṗb (%4): beobachtet %1, Shklovskii %2, galaktisch %3</source>
        <extracomment>The orbital decay&apos;s terms in units of 1e-12 s/s: %4 is that unit, &quot;× 10⁻¹²&quot;; observed, Shklovskii, Galactic.</extracomment>
        <translation>Ṗb (%4): observed %1, Shklovskii %2, Galactic %3</translation>
    </message>
    <message>
        <source>Ṗb intrinsisch (verglichen): %1 %2</source>
        <translation>Ṗb intrinsic (compared): %1 %2</translation>
    </message>
    <message>
        <source>Kinematische Entfernung, weitere Lösung: %1 kpc</source>
        <extracomment>A farther distance at which the intrinsic decay also equals general relativity&apos;s, kiloparsecs.</extracomment>
        <translation>Kinematic distance, another root: %1 kpc</translation>
    </message>
    <message>
        <source>; ein Test nach etwa %1 Jahren Messzeit</source>
        <extracomment>%1 is a number of years, &quot;26&quot;.</extracomment>
        <translation>; a test after about %1 years of timing</translation>
    </message>
    <message>
        <source>; durch Messzeit allein nie ein Test: die Unsicherheit der Bewegungsterme (Galaxis, Entfernung) bleibt</source>
        <translation>; never a test by timing alone: the uncertainty of the motion&apos;s terms (the Galaxy, the distance) remains</translation>
    </message>
    <message>
        <source>; durch Messzeit allein nie ein Test: die Unsicherheit der Vorhersage bleibt</source>
        <translation>; never a test by timing alone: the uncertainty of the prediction remains</translation>
    </message>
    <message>
        <source>; ein Test nach etwa dem %1-Fachen der bisherigen Messzeit</source>
        <extracomment>%1 is how many times the timing so far, &quot;2.6&quot;.</extracomment>
        <translation>; a test after about %1 times the timing so far</translation>
    </message>
    <message>
        <source>Ṗb Massenverlust des Pulsars: %1 %2</source>
        <extracomment>Beyond first order: the orbit&apos;s lengthening by the pulsar&apos;s spin-down mass loss, subtracted too; %2 is its unit, &quot;× 10⁻¹⁷&quot;.</extracomment>
        <translation>Ṗb pulsar&apos;s mass loss: %1 %2</translation>
    </message>
</context>
<context>
    <name>PulsarWindow</name>
    <message>
        <source>%1 – Orbelin</source>
        <extracomment>The pulsar window&apos;s caption: %1 is the pulsar&apos;s name.</extracomment>
        <translation>%1 – Orbelin</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>&amp;Massen aus:</source>
        <translation>&amp;Masses from:</translation>
    </message>
    <message>
        <source>Massen aus</source>
        <translation>Masses from</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Auf &amp;Schnittpunkt zoomen</source>
        <translation>Zoom to &amp;crossing</translation>
    </message>
    <message>
        <source>&amp;Gesamtansicht</source>
        <translation>&amp;Whole view</translation>
    </message>
    <message>
        <source>Auf Schnittpunkt zoomen</source>
        <extracomment>Accessible names say the buttons&apos; words without the mnemonic&apos;s ampersand.</extracomment>
        <translation>Zoom to crossing</translation>
    </message>
    <message>
        <source>Gesamtansicht</source>
        <translation>Whole view</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>1σ-&amp;Bänder</source>
        <translation>1σ &amp;bands</translation>
    </message>
    <message>
        <source>1σ-Bänder zeigen</source>
        <translation>Show 1σ bands</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Revert</translation>
    </message>
    <message>
        <source>Die Werte der Datei wiederherstellen</source>
        <translation>Restore the values of the file</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Beispiele</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>&amp;Exportieren…</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>In die &amp;Zwischenablage</source>
        <translation>Copy to &amp;clipboard</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ver&amp;größern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Automatisch (genaueste Paarung)</source>
        <extracomment>The first choice of the pair: the solver takes the pair with the smallest uncertainty.</extracomment>
        <translation>Automatic (most precise pair)</translation>
    </message>
    <message>
        <source>Diagramm exportieren</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <extracomment>The export dialog&apos;s filters; keep the patterns.</extracomment>
        <translation>PNG image (*.png);;SVG graphics (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Katalog…</source>
        <translation>Ca&amp;talogue…</translation>
    </message>
    <message>
        <source>Ṗb wie &amp;beobachtet vergleichen (ohne Bewegungsterme)</source>
        <extracomment>Off by default: the orbital decay is compared less its Shklovskii and Galactic terms.</extracomment>
        <translation>Compare Ṗb as &amp;observed (without the motion terms)</translation>
    </message>
    <message>
        <source>Die Endung nennt kein Format, das sich schreiben lässt (PNG, SVG oder PDF).</source>
        <extracomment>Why a chart could not be exported: its name asks for no format the window writes.</extracomment>
        <translation>The extension names no format that can be written (PNG, SVG or PDF).</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht als %1 gespeichert werden: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>The chart could not be saved as %1: %2</translation>
    </message>
    <message>
        <source>%1 gibt es schon. Soll das Diagramm sie ersetzen?</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 already exists. Should the chart replace it?</translation>
    </message>
    <message>
        <source>&amp;Auswertung speichern…</source>
        <translation>Save &amp;report…</translation>
    </message>
    <message>
        <source>Die Endung nennt kein Format, das sich schreiben lässt (TXT oder JSON).</source>
        <extracomment>Why a report could not be saved: its name asks for no format the window writes.</extracomment>
        <translation>The extension names no format that can be written (TXT or JSON).</translation>
    </message>
    <message>
        <source>Die Auswertung konnte nicht als %1 gespeichert werden: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>The report could not be saved as %1: %2</translation>
    </message>
    <message>
        <source>Auswertung speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Text (*.txt);;JSON (*.json)</source>
        <extracomment>The report dialog&apos;s filters; keep the patterns.</extracomment>
        <translation>Text (*.txt);;JSON (*.json)</translation>
    </message>
    <message>
        <source>%1 gibt es schon. Soll die Auswertung sie ersetzen?</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 already exists. Should the report replace it?</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Die &amp;Effekte erklärt</source>
        <translation>The &amp;effects explained</translation>
    </message>
    <message>
        <source>Katalog&amp;datenbank öffnen…</source>
        <translation>Open catalogue &amp;database…</translation>
    </message>
    <message>
        <source>Katalog als &amp;Tabelle…</source>
        <translation>Catalogue as a t&amp;able…</translation>
    </message>
    <message>
        <source>Katalog-Dia&amp;gramme…</source>
        <translation>Catalogue c&amp;harts…</translation>
    </message>
    <message>
        <source>&amp;Veröffentlichung:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Veröffentlichung</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An epoch of an example: %1 its year, %2 the paper.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Beziehungen &amp;erster Ordnung</source>
        <extracomment>Off by default: the periastron advance at second order with the spin, s from the relativistic axis, ...</extracomment>
        <translation>&amp;First-order relations</translation>
    </message>
</context>
<context>
    <name>PulsarWindows</name>
    <message>
        <source>Der Pulsar konnte nicht geöffnet werden.

%1</source>
        <extracomment>Why a pulsar did not open: %1 is &quot;file:line: reason&quot; (the reason in English).</extracomment>
        <translation>The pulsar could not be opened.

%1</translation>
    </message>
    <message>
        <source>Pulsar öffnen</source>
        <translation>Open pulsar</translation>
    </message>
    <message>
        <source>Timing-Parameterdateien (*.par);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filter; keep the patterns.</extracomment>
        <translation>Timing parameter files (*.par);;All files (*)</translation>
    </message>
    <message>
        <source>Katalogdatenbank öffnen</source>
        <translation>Open catalogue database</translation>
    </message>
    <message>
        <source>Katalogdatenbanken (*.db);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filter; keep the patterns.</extracomment>
        <translation>Catalogue databases (*.db);;All files (*)</translation>
    </message>
    <message>
        <source>Die Katalogdatenbank konnte nicht geöffnet werden.

%1</source>
        <extracomment>Why a database did not open: %1 is &quot;file: reason&quot; (the reason in English).</extracomment>
        <translation>The catalogue database could not be opened.

%1</translation>
    </message>
</context>
<context>
    <name>SpanControl</name>
    <message>
        <source>Zeitspanne der Messungen</source>
        <extracomment>The years of timing the uncertainties are shown for.</extracomment>
        <translation>Timing span of the measurements</translation>
    </message>
    <message>
        <source>Zeits&amp;panne: %1 Jahre (die der Datei)</source>
        <extracomment>The uncertainties as the file has them, after its own years of timing.</extracomment>
        <translation>Timing s&amp;pan: %1 years (the file&apos;s)</translation>
    </message>
    <message>
        <source>Zeits&amp;panne: %1 Jahre (hochgerechnet von %2)</source>
        <extracomment>The uncertainties as that many years of timing would give them.</extracomment>
        <translation>Timing s&amp;pan: %1 years (projected from %2)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbelin</source>
        <extracomment>The window&apos;s caption: the program&apos;s name.</extracomment>
        <translation>Orbelin</translation>
    </message>
    <message>
        <source>Orbelin %1</source>
        <extracomment>The version line on the info panel: the program&apos;s name and its version.</extracomment>
        <translation>Orbelin %1</translation>
    </message>
    <message>
        <source>Umlaufdauer T (Stunden)</source>
        <translation>Orbital period T (hours)</translation>
    </message>
    <message>
        <source>Experimenteller Wert: %1</source>
        <translation>Measured value: %1</translation>
    </message>
    <message>
        <source>Exzentrizität e </source>
        <translation>Eccentricity e </translation>
    </message>
    <message>
        <source>Periastrondrehung (Grad pro Jahr)</source>
        <translation>Periastron advance (degrees per year)</translation>
    </message>
    <message>
        <source>&quot;Omega Punkt&quot;</source>
        <translation>&quot;omega dot&quot;</translation>
    </message>
    <message>
        <source>Relativistische Zeitdehnungen (ms) </source>
        <translation>Relativistic time dilation (ms) </translation>
    </message>
    <message>
        <source>&quot;gamma&quot;</source>
        <translation>&quot;gamma&quot;</translation>
    </message>
    <message>
        <source>Verzögerung des Periastrondurchgangs (10 hoch -12 s pro Sekunde)</source>
        <translation>Orbital period decay (10^-12 s per second)</translation>
    </message>
    <message>
        <source>berechneter Wert:  %1</source>
        <translation>Measured value: %1</translation>
    </message>
    <message>
        <source>&quot;Peri Punkt&quot;</source>
        <translation>&quot;P dot&quot;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Zum Programm</source>
        <translation>To the program</translation>
    </message>
    <message>
        <source> Kepler-Daten </source>
        <translation> Keplerian data </translation>
    </message>
    <message>
        <source> relativistische Daten </source>
        <translation> Relativistic data </translation>
    </message>
    <message>
        <source>Umlaufdauer T</source>
        <translation>Orbital period T</translation>
    </message>
    <message>
        <source>Exzentrizität e</source>
        <translation>Eccentricity e</translation>
    </message>
    <message>
        <source>Periastrondrehung &quot;Omega Punkt&quot;</source>
        <translation>Periastron advance &quot;omega dot&quot;</translation>
    </message>
    <message>
        <source>Zeitdehnung &quot;gamma&quot;</source>
        <translation>Time dilation &quot;gamma&quot;</translation>
    </message>
    <message>
        <source>Bahnzerfall &quot;Peri Punkt&quot;</source>
        <translation>Orbital period decay &quot;P dot&quot;</translation>
    </message>
    <message>
        <source>%1: Ziffer %2 erhöhen oder verringern</source>
        <extracomment>A digit spinner&apos;s tooltip: %1 names the quantity, %2 the digit, counted from the left.</extracomment>
        <translation>%1: raise or lower digit %2</translation>
    </message>
    <message>
        <source>Gemessenen Wert einsetzen</source>
        <extracomment>The tooltip of the small button that sets a quantity to its measured value.</extracomment>
        <translation>Reset to the measured value</translation>
    </message>
    <message>
        <source>Anderer Pulsar…</source>
        <extracomment>Opens the pulsar window, which shows any binary pulsar; it starts with this window&apos;s pulsar.</extracomment>
        <translation>Other pulsar…</translation>
    </message>
</context>
</TS>
