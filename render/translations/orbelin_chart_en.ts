<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>PulsarChart</name>
    <message>
        <source>Periastrondrehung</source>
        <translation>periastron advance</translation>
    </message>
    <message>
        <source>°/a</source>
        <translation>°/yr</translation>
    </message>
    <message>
        <source>Zeitdilatation</source>
        <translation>time dilation</translation>
    </message>
    <message>
        <source>Bahnzerfall</source>
        <translation>orbital decay</translation>
    </message>
    <message>
        <source>Shapiro-Reichweite</source>
        <translation>Shapiro range</translation>
    </message>
    <message>
        <source>Shapiro-Form</source>
        <translation>Shapiro shape</translation>
    </message>
    <message>
        <source>orthometrische Amplitude</source>
        <translation>orthometric amplitude</translation>
    </message>
    <message>
        <source>orthometrisches Verhältnis</source>
        <translation>orthometric ratio</translation>
    </message>
    <message>
        <source>Massenverhältnis</source>
        <translation>mass ratio</translation>
    </message>
    <message>
        <source>Massenfunktion</source>
        <translation>mass function</translation>
    </message>
    <message>
        <source>Pulsarmasse</source>
        <translation>Pulsar mass</translation>
    </message>
    <message>
        <source>Begleitermasse</source>
        <translation>Companion mass</translation>
    </message>
    <message>
        <source>sin i &gt; 1 ausgeschlossen</source>
        <translation>sin i &gt; 1 excluded</translation>
    </message>
    <message>
        <source>Massen aus %1 und %2:</source>
        <translation>Masses from %1 and %2:</translation>
    </message>
    <message>
        <source>Massen laut Zeitmodell:</source>
        <translation>Masses as the timing model states them:</translation>
    </message>
    <message>
        <source>außerhalb des Bildes</source>
        <translation>outside the plot</translation>
    </message>
    <message>
        <source>gibt die Massen</source>
        <translation>gives the masses</translation>
    </message>
    <message>
        <source>intrinsisch</source>
        <translation>intrinsic</translation>
    </message>
    <message>
        <source>stimmt, %1</source>
        <extracomment>A test of relativity that agrees within 3 sigma; %1 is &quot;+0.7σ&quot;.</extracomment>
        <translation>agrees, %1</translation>
    </message>
    <message>
        <source>stimmt</source>
        <translation>agrees</translation>
    </message>
    <message>
        <source>weicht ab, %1</source>
        <extracomment>A test of relativity that fails, beyond 3 sigma; %1 is &quot;−4.5σ&quot;.</extracomment>
        <translation>disagrees, %1</translation>
    </message>
    <message>
        <source>weicht ab</source>
        <translation>disagrees</translation>
    </message>
    <message>
        <source>noch kein Test</source>
        <extracomment>The prediction lies within 3 sigma of zero: the measurement cannot tell it from no effect.</extracomment>
        <translation>not yet a test</translation>
    </message>
    <message>
        <source>1σ-Band überdeckt das Bild</source>
        <translation>1σ band covers the view</translation>
    </message>
    <message>
        <source>1σ-Band überdeckt den Ausschnitt</source>
        <translation>1σ band covers the inset</translation>
    </message>
    <message>
        <source>Neutronenstern</source>
        <translation>neutron star</translation>
    </message>
    <message>
        <source>Weißer Zwerg</source>
        <translation>white dwarf</translation>
    </message>
    <message>
        <source>Hauptreihenstern</source>
        <translation>main-sequence star</translation>
    </message>
    <message>
        <source>Neutronenstern oder Weißer Zwerg</source>
        <translation>neutron star or white dwarf</translation>
    </message>
    <message>
        <source>Tests der allgemeinen Relativitätstheorie</source>
        <translation>Tests of general relativity</translation>
    </message>
    <message>
        <source>Die Massen der Doppelsternpulsare</source>
        <translation>The masses of the binary pulsars</translation>
    </message>
    <message>
        <source>gemessen / von der allgemeinen Relativitätstheorie vorhergesagt</source>
        <translation>measured / predicted by general relativity</translation>
    </message>
    <message>
        <source>Masse (M⊙)</source>
        <translation>Mass (M⊙)</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <translation>pulsar</translation>
    </message>
    <message>
        <source>nur M = %1</source>
        <extracomment>After a system&apos;s name where only the total mass M is known; %1 is M with its sigma.</extracomment>
        <translation>M = %1 only</translation>
    </message>
    <message>
        <source>radiale Bahnverformung</source>
        <translation>radial orbit deformation</translation>
    </message>
    <message>
        <source>Bahnverformung im Winkel</source>
        <translation>angular orbit deformation</translation>
    </message>
</context>
</TS>
