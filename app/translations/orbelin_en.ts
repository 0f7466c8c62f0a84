<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</context>
</TS>
