/*
 * Keeps the words of the info picture as two constant tables, one per language, and hands out the
 * one asked for. Both tables fill the same fields in the order the struct declares them, which
 * designated initialisers require, so a field added to the struct needs its text in both. The
 * tables are objects at namespace scope and may be built only at program start, so InfoTextsIn
 * should not be called while another file's static objects are being initialised. Umlauts and some
 * dashes stand in the strings unescaped, so the source must be compiled as UTF-8.
 */
#include "assets/tools/info_texts.h"

namespace {

const InfoTexts German{
    .title = QStringLiteral("Orbelin \u2013 das Massendiagramm des Doppelpulsars PSR\u00a01913+16"),
    .subtitle = QStringLiteral("(Ein Test der Allgemeinen Relativit\u00e4tstheorie mit Periastrondrehung, "
                               "Zeitdilatation und Bahnzerfall)"),
    .measuredIndex = QStringLiteral("Messung"),
    .with = QStringLiteral("mit"),
    .system = QStringLiteral(
        "Das Sys|tem PSR~1913+16, rund 21\u202f000 Licht|jahre von uns ent|fernt, be|steht aus zwei "
        "Neu|tro|nen|ster|nen, die ein|an|der auf stark el|lip|ti|schen Bah|nen um|krei|sen. Einer der "
        "beiden ist ein Pul|sar, dessen Sig|na|le auf der Erde emp|fan|gen werden (Puls|fre|quenz "
        "etwa 17~Hz); sein Be|glei|ter ist stumm."),
    .orbit = QStringLiteral(
        "Die Um|lauf|zeit @T@ und die Ex|zen|tri|zi|tät @e@ der Bah|nen wurden bald nach der "
        "Ent|de|ckung des Sys|tems aus Mes|sun|gen der Radial|ge|schwin|dig|kei|ten be|stimmt, "
        "also aus der Doppler|ver|schie|bung der Pul|se: "
        "@T@@=@{7,752}~Stunden und @e@@=@{0,6171}."),
    .effects = QStringLiteral(
        "Die Mas|sen der beiden Kom|po|nen|ten lassen sich aus zwei mess|ba|ren re|la|ti|vis|ti|schen "
        "Ef|fek|ten be|stim|men: aus der Peri|astron|dre|hung, der Dre|hung der Bahn|el|lip|se, "
        "und aus der gra|vi|ta|ti|ven und ge|schwin|dig|keits|ab|hän|gi|gen "
        "Zeit|di|la|ta|ti|on. Für die zeit|li|che Än|de|rung der Lage der El|lip|se, des "
        "Peri|as|tron|win|kels @om@, gilt nach der Re|la|ti|vi|täts|the|o|rie"),
    .afterAdvance = QStringLiteral(
        "Für die re|la|ti|vis|ti|sche Zeit|di|la|ta|ti|on, die sich in den "
        "Ankunfts|zei|ten der Pul|se zeigt, gilt"),
    .masses = QStringLiteral(
        "Dabei sind @mP@ und @mC@ die Mas|sen des Pul|sars und seines Be|glei|ters, an|ge|ge|ben in "
        "Ein|hei|ten der Sonnen|mas|se. Die Größen @wdot@ und @g@ wurden im Laufe der Jahre aus "
        "Mes|sun|gen der Ankunfts|zei|ten der Pul|se be|stimmt."),
    .measuredValues = QStringLiteral(
        "Die Mes|sun|gen er|ge|ben @wdot@@=@{4,227}~Grad/Jahr und @g@@=@{4,2992~ms}. Da @T@ und @e@ "
        "be|kannt sind, blei|ben in den beiden Glei|chun|gen oben nur die Mas|sen @mP@ und @mC@ "
        "un|be|kannt. Man fin|det sie, "
        "indem man beide Glei|chun|gen in einem @mP@–@mC@-Dia|gramm als Kur|ven zeich|net: Der "
        "Schnitt|punkt der beiden Gra|phen lie|fert die Mas|sen beider Kom|po|nen|ten."),
    .decay = QStringLiteral(
        "Durch die Ab|strah|lung von Gra|vi|ta|ti|ons|wel|len ver|liert das Sys|tem stän|dig Ener|gie, "
        "wo|durch sich seine Um|lauf|zeit ver|kürzt. Die Mes|sun|gen er|ge|ben eine "
        "Ab|nah|me um {2,423}@cdot@@e-12@~s pro Se|kun|de, also @Tmeasured@@=@@-@{2,423}@cdot@@e-12@. Aus der "
        "Re|la|ti|vi|täts|the|o|rie folgt da|für, er|gänzt um einen klei|nen Kor|rek|tur|term @Tgacc@ "
        "für die Be|schleu|ni|gung des Sys|tems in der Milch|stra|ße,"),
    .decayCurve = QStringLiteral(
        "Auch die For|mel für @Tdot@ lässt sich als Kur|ve im @mP@–@mC@-Dia|gramm dar|stel|len. Setzt "
        "man für die Ab|nah|me der Um|lauf|zeit den Mess|wert {2,423}@cdot@@e-12@ ein, so sollte diese "
        "Kur|ve durch den ge|mein|sa|men Schnitt|punkt der beiden an|de|ren Kur|ven gehen. Genau das zeigt "
        "das Dia|gramm \u2013 eine wei|te|re Be|stä|ti|gung der Ef|fek|te, die die All|ge|mei|ne "
        "Re|la|ti|vi|täts|the|o|rie vor|her|sagt."),
};

const InfoTexts English{
    .title = QStringLiteral("Orbelin \u2013 The Mass\u2013Mass Diagram of the Binary Pulsar PSR\u00a01913+16"),
    .subtitle = QStringLiteral("(A Test of General Relativity through Periastron Advance, Time Dilation "
                               "and Orbital Decay)"),
    .measuredIndex = QStringLiteral("obs"),
    .with = QStringLiteral("with"),
    .system = QStringLiteral(
        "The sys|tem PSR~1913+16, some 21,000 light years away from us, con|sists of two "
        "neu|tron stars that cir|cle each other in high|ly el|lip|ti|cal or|bits. One of the two is "
        "a pul|sar whose radio sig|nals are re|ceived on Earth (at a pulse fre|quen|cy of about 17~Hz); its "
        "com|pan|ion is silent."),
    .orbit = QStringLiteral(
        "The or|bit|al pe|ri|od @T@ and the ec|cen|tric|i|ty @e@ of the or|bits were de|ter|mined "
        "soon after the dis|cov|ery of the sys|tem from mea|sure|ments of the ra|di|al "
        "ve|loc|i|ties, that is, from the Dop|pler shift of the puls|es: "
        "@T@@=@{7.752}~hours and @e@@=@{0.6171}."),
    .effects = QStringLiteral(
        "The mass|es of the two com|po|nents can be found from two mea|sur|able rel|a|tiv|is|tic "
        "ef|fects: from the ad|vance of the pe|ri|as|tron, the ro|ta|tion of the or|bit|al el|lipse, "
        "and from the grav|i|ta|tion|al and velocity-de|pen|dent time di|la|tion. Ac|cord|ing to "
        "the the|o|ry of rel|a|tiv|i|ty, the ori|en|ta|tion of the el|lipse, mea|sured by the "
        "pe|ri|as|tron an|gle @om@, chang|es at the rate"),
    .afterAdvance = QStringLiteral(
        "For the rel|a|tiv|is|tic time di|la|tion, seen in the ar|riv|al times of the puls|es, "
        "the the|o|ry gives"),
    .masses = QStringLiteral(
        "Here @mP@ and @mC@ are the mass|es of the pul|sar and its com|pan|ion, given in units "
        "of the solar mass. The quan|ti|ties @wdot@ and @g@ were de|ter|mined over the years from "
        "mea|sure|ments of the ar|riv|al times of the puls|es."),
    .measuredValues = QStringLiteral(
        "Mea|sure|ments give @wdot@@=@{4.227}~degrees/year and @g@@=@{4.2992~ms}. Since @T@ "
        "and @e@ are al|ready known, only the mass|es @mP@ and @mC@ re|main un|known in the two "
        "equa|tions above. They can be found graph|i|cal|ly by draw|ing both equa|tions as curves in an "
        "@mP@–@mC@ di|a|gram: the point where the two graphs in|ter|sect gives the mass|es of both "
        "com|po|nents."),
    .decay = QStringLiteral(
        "Be|cause it emits grav|i|ta|tion|al waves, the sys|tem con|tin|u|al|ly los|es en|er|gy, so that "
        "its or|bit|al pe|ri|od grows short|er. The mea|sured de|crease is "
        "{2.423}@cdot@@e-12@~s per sec|ond, that is, @Tmeasured@@=@@-@{2.423}@cdot@@e-12@. The "
        "the|o|ry of rel|a|tiv|i|ty pre|dicts the de|crease as fol|lows, with a small "
        "cor|rec|tion term @Tgacc@ added for the ac|cel|er|a|tion of the sys|tem in the Milky Way:"),
    .decayCurve = QStringLiteral(
        "The for|mu|la for @Tdot@ can also be drawn as a curve in the @mP@–@mC@ di|a|gram. If the "
        "mea|sured val|ue {2.423}@cdot@@e-12@ is en|tered for the de|crease of the or|bit|al "
        "pe|ri|od, this curve should pass through the com|mon in|ter|sec|tion of the other two "
        "curves. That is ex|act|ly what the di|a|gram shows \u2013 a fur|ther con|fir|ma|tion of "
        "the ef|fects that gen|er|al rel|a|tiv|i|ty pre|dicts."),
};

}  // namespace

// Returns a reference to one of the two constant tables, so nothing is built or copied by the call
// and the caller owns nothing. Repeated calls for a language give the same object, which stays
// valid until static objects are destroyed at program exit.
const InfoTexts& InfoTextsIn(Language language)
{
    // Only English is tested for; any other value gets the German table, in line with the German
    // default of the picture loaders and generators. There is no failure result to check, and a
    // further language needs its own table and its own branch here.
    return language == Language::English ? English : German;
}
