/*
 * Builds the two text pages laid over the window, the info page and the data table, as blocks of
 * styled text, and turns such a page into plain lines or JSON. Texts start as German markup, are
 * looked up in the catalogue for the language and only then go through ParseRuns, so a translation
 * carries the same markup signs. InfoPage takes its blocks from a fixed list, while DataTablePage
 * computes its cells from the anode and foil records. PlainLines and OverlayPageJson read only the
 * finished page, so a new block kind has to be handled in both.
 */
#include "form/overlay_pages.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/material_data.h"
#include "text/text_catalogue.h"

namespace velmora::form {
namespace {

// In UTF-8 this is two bytes, 0xC2 0xAD, so code that looks for it must compare and skip its
// size() and not a single char.
constexpr std::string_view kSoftHyphen = "\u00AD";
constexpr std::string_view kNoBreakSpace = "\u00A0";

// A block of the info page as the code states it: the German markup, a
// catalogue entry, and the topic it belongs to. The topics from the tube
// current on fill the right column, as on the page the program had before,
// where the columns' heights come out about even.
constexpr int kFirstTopicOfRightColumn = 4;

// One entry of the info page before translation. The kind decides which member counts: a Formula
// uses the list of pairs and leaves the markup empty, the others do the opposite. The topic serves
// only to choose the column.
struct Source {
  BlockKind kind;
  int topic;
  std::string_view markup;  // every kind but Formula
  // Formula: a piece with an empty second text is running text, otherwise
  // a fraction of the two.
  std::vector<std::pair<std::string_view, std::string_view>> formula;
};

Source Prose(BlockKind kind, int topic, std::string_view markup) { return {kind, topic, markup, {}}; }

// The info page's text as it reads in German, paragraph by paragraph; the
// English page (po/en.po) follows the same blocks. Their soft hyphens are
// the generator's (tools/hyphenation/hyphenate_pages.py): run it after
// changing a text here or its translation.
// clang-format off
std::vector<Source> InfoPageSources() {
  // The order here is the order on the page, and within a column the blocks follow one another as
  // listed. In the texts "~" stands for a no-break space, which keeps formulas such as n~=~1 on
  // one line, and "*", "_{…}" and "^{…}" set the style; ParseRuns resolves them. The list is built
  // anew on each call, but its texts are views of literals.
  return {
      // 1. What the spectrum depends on, and how a rotating crystal records it.
      Prose(BlockKind::Paragraph, 1,
            Msg(
                "Das Spek­trum einer Rönt­gen­röhre hängt vom An­oden­ma­te­rial, von der "
           "Be­schleu­ni­gungs­span­nung, vom Röh­ren­strom und von den Fil­ter­ma­te­ri­a­lien "
           "ab. Das Pro­gramm be­rück­sich­tigt all diese Ein­flüsse und stellt die "
           "be­rech­ne­ten Spek­tren so dar, wie sie mit der *Dreh­kris­tall­me­thode* "
           "auf­ge­nom­men wür­den: Ein Ein­kris­tall wird schritt­weise ge­dreht, ein mit dem dop­pel­ten "
           "Win­kel mit­ge­führ­tes Zähl­rohr misst die unter dem Glanz­win­kel ϑ "
           "re­flek­tierte Strah­lung. Die an den Net­ze­be­nen (Ab­stand d) re­flek­tier­ten "
           "Wel­len ver­stär­ken sich nur, wenn die Bragg-Be­din­gung n~·~λ~=~2d~·~sin~ϑ "
           "er­füllt ist. Unter dem­sel­ben Win­kel wird daher neben λ in ers­ter Ord­nung "
           "(n~=~1) auch λ/2 in zwei­ter und λ/3 in drit­ter Ord­nung re­flek­tiert: Das "
           "Spek­trum ers­ter Ord­nung wird von den Spek­tren hö­he­rer Beu­gungs­ord­nun­gen "
           "über­la­gert. Das Pro­gramm kann das Spek­trum auch auf eine Wel­len­län­gen- "
           "oder Ener­gie­s­kala über­tra­gen; die hö­he­ren Ord­nun­gen blei­ben dabei "
           "un­be­rück­sich­tigt.")),

      // 2. Bremsstrahlung after Kramers.
      Prose(BlockKind::Paragraph, 2,
            Msg(
                "Die *Bremss­pek­tren* ent­ste­hen, wenn die be­schleu­nig­ten Elek­tro­nen in der "
           "Anode im elek­tri­schen Feld der Atom­kerne ab­ge­bremst wer­den und dabei "
           "Rönt­gen­strah­lung mit kon­ti­nu­ier­li­chem Spek­trum aus­sen­den. Ihre "
           "In­ten­si­tät in Ab­hän­gig­keit von der Wel­len­länge be­rech­net das Pro­gramm "
           "nach der For­mel von Kra­mers:")),
      {BlockKind::Formula, 2, {},
       {{Msg("Int_{Brems}(λ) = k · I_{A} · Z · "), {}},
        {Msg("λ − λ_{min}"), Msg("λ^{2} · λ_{min}")}}},
      Prose(BlockKind::Paragraph, 2,
            Msg(
                "Dabei ist k eine Kon­stante, I_{A} der Röh­ren­strom, Z die Ord­nungs­zahl des "
           "An­oden­ma­te­ri­als und λ_{min} die kurz­wel­lige Grenze des Spek­trums. Da ein "
           "Elek­tron höchs­tens seine ge­samte Be­we­gungs­ener­gie e~·~U_{A} an ein "
           "ein­zi­ges Pho­ton ab­ge­ben kann, gilt λ_{min}~=~h~·~c~/~(e~·~U_{A}) (Ge­setz "
           "von Duane und Hunt): Die Grenz­wel­len­länge hängt nur von der "
           "Be­schleu­ni­gungs­span­nung U_{A} ab, nicht vom An­oden­ma­te­rial.")),

      // 3. Characteristic lines.
      Prose(BlockKind::Paragraph, 3,
       Msg(
           "Die *cha­rak­te­ris­ti­schen Li­nien* ent­ste­hen, wenn ein schnel­les Elek­tron aus "
           "der in­ners­ten Schale (K-Schale) eines An­ode­n­a­toms ein Elek­tron "
           "her­aus­schlägt. Die Lücke wird von einem Elek­tron einer äu­ße­ren Schale "
           "auf­ge­füllt: Ein Über­g­ang aus der L-Schale lie­fert die K_{α}-Linie, einer aus "
           "der M-Schale die K_{β}-Linie. Die Lage der Li­nien hängt vom An­oden­ma­te­rial ab "
           "(Ge­setz von Mo­se­ley), ihre In­ten­si­tät unter an­de­rem von der "
           "Be­schleu­ni­gungs­span­nung:")),
      {BlockKind::Formula, 3, {},
       {{Msg("Int_{Char} = B · I_{A} · (U_{A} − U_{K})^{1,5}"), {}}}},
      Prose(BlockKind::Paragraph, 3,
       Msg(
           "Dabei ist B eine Kon­stante, I_{A} der Röh­ren­strom, U_{A} die "
           "Be­schleu­ni­gungs­span­nung und U_{K} die Io­ni­sie­rungs­span­nung der K-Schale. "
           "Die K-Li­nien tre­ten erst auf, wenn U_{A} grö­ßer als U_{K} ist.")),

      // 4. Tube current.
      Prose(BlockKind::Paragraph, 4,
       Msg(
           "Der *Röh­ren­strom* I_{A} geht in beide For­meln als Fak­tor ein: Die "
           "In­ten­si­tä­ten des Bremss­pek­trums und der cha­rak­te­ris­ti­schen Li­nien sind "
           "di­rekt pro­por­ti­o­nal zum Röh­ren­strom, denn er be­stimmt die Zahl der "
           "Elek­tro­nen, die in jeder Se­kunde auf die Anode tref­fen. Eine Än­de­rung des "
           "Röh­ren­stroms streckt oder staucht daher das ganze Dia­gramm in Rich­tung der "
           "y-Achse, der In­ten­si­täts­achse. Die Lage der Li­nien und die Form des "
           "Spek­trums än­dern sich dabei nicht.")),

      // 5. Filters: hardening in medicine, edge filters in crystallography.
      Prose(BlockKind::Paragraph, 5,
       Msg(
           "*Fil­ter* aus ver­schie­de­nen Ma­te­ri­a­lien und in ver­schie­de­nen Di­cken die­nen "
           "un­ter­schied­li­chen Zwe­cken. In der me­di­zi­ni­schen Dia­gno­s­tik ent­fer­nen "
           "Alu­mi­nium- oder Kup­fer­fo­lien den lang­wel­li­gen, ener­gie­ar­men Teil des "
           "Bremss­pek­trums. Diese Strah­lung würde im Kör­per des Pa­ti­en­ten ab­sor­biert, "
           "ohne zum Bild bei­zu­tra­gen; der Fil­ter ver­rin­gert so die Strah­len­be­las­tung. "
           "Weil so der An­teil der ener­gie­rei­chen Strah­lung steigt, spricht man von einer "
           "„Auf­här­tung“ der Strah­lung. In der Fest­kör­per­phy­sik, etwa bei der "
           "Struk­tur­ana­lyse von Kris­tal­len, ver­wen­det man Kan­ten­fil­ter aus einem "
           "Ele­ment, des­sen Ord­nungs­zahl knapp unter der des An­oden­ma­te­ri­als liegt. An "
           "sei­ner K-Ab­sorp­ti­ons­kante steigt die Ab­sorp­tion sprung­haft an, weil die "
           "Pho­to­nen von die­ser Ener­gie an Elek­tro­nen aus der K-Schale der Fil­te­ra­tome "
           "her­aus­lö­sen kön­nen. Die Kante liegt zwi­schen der K_{α}- und der K_{β}-Linie "
           "der Anode: Die K_{β}-Linie und die Bremss­trah­lung auf der kurz­wel­li­gen Seite "
           "der Kante wer­den stark ge­schwächt, die K_{α}-Linie da­ge­gen nur wenig. Sie "
           "tritt deut­lich her­vor, die Strah­lung wird na­hezu „mo­no­chro­ma­tisch“. "
           "Bei­spiele: ein Zir­ko­ni­um­fil­ter (Z~=~40) für eine Mo­lyb­dä­n­an­ode (Z~=~42), ein "
           "Ni­ckel­fil­ter (Z~=~28) für eine Kup­fer­an­ode (Z~=~29).")),

      // 6. Where the filter curves come from.
      Prose(BlockKind::Paragraph, 6,
       Msg(
           "Die Werte der Fil­ter­kur­ven stam­men aus den ver­öf­fent­lich­ten Ta­bel­len der "
           "Mas­sen­schwä­chungs­ko­ef­fi­zi­en­ten μ/ρ für Rönt­gen­strah­lung des NIST (Na­ti­o­nal "
           "In­sti­tute of Stan­dards and Tech­no­logy, USA). Der Si­mu­la­tion "
           "wur­den sie über Re­gres­si­ons­kur­ven zu­gäng­lich ge­macht: Zwi­schen zwei "
           "Ab­sorp­ti­ons­kan­ten wird μ/ρ durch eine Po­tenz­funk­tion der Wel­len­länge "
           "an­ge­nä­hert, für Be­ryl­lium und Alu­mi­nium durch ein Po­ly­nom. Die Trans­mis­sion "
           "einer Folie der Dicke x folgt dann aus dem Schwä­chungs­ge­setz "
           "T~=~e^{−(μ/ρ)~·~ρ~·~x}. Die Kan­ten der Fil­ter­ma­te­ri­a­lien sind in der "
           "Da­ten­ta­belle (Schalt­flä­che „Daten“) auf­ge­führt.")),

      // 7. Notes.
      Prose(BlockKind::Heading, 7, Msg("#Anmerkungen:#")),
      Prose(BlockKind::Note, 7,
       Msg(
           "Alle Spek­tren ent­hal­ten eine leichte Vor­fil­te­rung durch Alu­mi­nium. Sie "
           "steht für die Ab­sorp­tion der Rönt­gen­pho­to­nen im An­oden­ma­te­rial selbst und "
           "im Aus­tritts­fens­ter der Röhre.")),
      Prose(BlockKind::Note, 7,
       Msg(
           "Die dar­ge­stell­ten Fil­ter­kur­ven sind Trans­mis­si­ons­kur­ven: Sie zei­gen, "
           "wel­cher An­teil der Strah­lung die Fil­ter­fo­lie durch­dringt.")),
      Prose(BlockKind::Note, 7,
       Msg(
           "Bei der Wolf­ra­m­an­ode wer­den zu­sätz­lich die L-Li­nien (L_{α}, L_{β1}, L_{β2}) "
           "dar­ge­stellt.")),
  };
}
// clang-format on

// The data table's leads and headings.
constexpr std::string_view kLineLead =
    Msg("Das Programm verwendet die folgenden Energien für die *charakteristischen Linien*:");
constexpr std::string_view kEdgeLead = Msg("*Absorptionskanten* der Filtermaterialien:");
constexpr std::string_view kAnodeHeading = Msg("Anodenmaterial");
constexpr std::string_view kFoilHeading = Msg("Filter");
constexpr std::array kEdgeHeadings = {Msg("K-Kante"), Msg("L1-Kante"), Msg("L2-Kante"), Msg("L3-Kante")};
// Fills a cell that has no energy, in both tables, and is written without a unit.
constexpr std::string_view kNone = "-";

// The elements' names as the table writes them, by symbol. The window's
// captions shorten some to fit ("Molybd."); the table writes them whole,
// hence a context of their own in the catalogue.
struct TableName {
  std::string_view symbol;
  TextInContext name;
};
// Looked up by the symbol of the anode and foil records, so a new material there needs an entry
// here as well. One entry serves both tables when an element is an anode and a foil.
constexpr std::array kTableNames = {
    TableName{"Be", MsgIn("data table", "Beryllium")},  TableName{"Al", MsgIn("data table", "Aluminium")},
    TableName{"Fe", MsgIn("data table", "Eisen")},      TableName{"Ni", MsgIn("data table", "Nickel")},
    TableName{"Cu", MsgIn("data table", "Kupfer")},     TableName{"Zr", MsgIn("data table", "Zirkonium")},
    TableName{"Mo", MsgIn("data table", "Molybdän")},   TableName{"Rh", MsgIn("data table", "Rhodium")},
    TableName{"Pd", MsgIn("data table", "Palladium")},  TableName{"Ag", MsgIn("data table", "Silber")},
    TableName{"Gd", MsgIn("data table", "Gadolinium")}, TableName{"W", MsgIn("data table", "Wolfram")},
};

std::string ElementName(Language language, std::string_view symbol) {
  for (const TableName& entry : kTableNames)
    if (entry.symbol == symbol) return std::string(Text(language, entry.name));
  // A missing name stops a build with assertions; with NDEBUG the table shows the bare symbol
  // instead.
  assert(false && "every anode and foil has its name in the table");
  return std::string(symbol);
}

// The German table keeps two spellings of the one it reproduces: "KeV" in
// the K-beta cells of iron and copper, and no space before the unit of
// gadolinium's K edge. Other languages write the unit alike everywhere.
bool CapitalKeV(Language language, const AnodeData& anode) {
  return language == Language::German && (anode.anode == Anode::Iron || anode.anode == Anode::Copper);
}
bool UnitWithoutSpace(Language language, const FoilData& foil) {
  return language == Language::German && foil.material == FilterMaterial::Gadolinium;
}

std::string WithSeparator(std::string number, Language language) {
  // Expects a number as snprintf writes it in the C locale, with a point and no grouping, so at
  // most one character changes: "22.163" becomes "22,163" in German. The unit is added afterwards
  // and never passes through here.
  for (char& c : number)
    if (c == '.') c = DecimalSeparator(language);
  return number;
}

// The lines' energies in whole electronvolts as keV with three decimals
// (silver's K-alpha, 22163.67 eV, as 22,163 keV).
std::string LineEnergy(Language language, double ev, std::string_view unit = " keV") {
  char digits[32];
  // The floor cuts to whole electronvolts before the division. Without it "%.3f" would round:
  // 22163.67 eV would print as 22.164 and not as 22.163. Three decimals are kept even when they
  // are zeros, so the column lines up.
  std::snprintf(digits, sizeof digits, "%.3f", std::floor(ev) / 1000);
  return WithSeparator(digits, language) + std::string(unit);
}

// A listed edge in keV with as few digits as it has ("18", "8,33"); "-" for
// none.
std::string EdgeEnergy(Language language, double kev, std::string_view unit = " keV") {
  // Zero in the record means that no edge is listed. It is a stored mark, not a computed value, so
  // the exact comparison holds.
  if (kev == 0) return std::string(kNone);
  char digits[32];
  // "%g" drops trailing zeros, so 18 prints as "18" and 8.33 as "8.33". Fifteen significant digits
  // are the most that a double gives back unchanged from decimal; with seventeen the binary
  // rounding of 8.33 could show in the cell.
  std::snprintf(digits, sizeof digits, "%.15g", kev);
  return WithSeparator(digits, language) + std::string(unit);
}

// Takes the text as it is, without ParseRuns, so signs such as "*" or "~" in it would stay
// visible. It always yields one run, even for an empty text.
Runs Plain(std::string text) { return {Run{RunStyle::Plain, std::move(text)}}; }

// The lines' names: Greek letters as subscripts of K and L.
std::vector<Runs> LineHeadings(Language language) {
  // Only the first heading is translated; the line names are the same in each language. Their
  // order, K-alpha, K-beta, L-alpha, L-beta1, L-beta2, must match the order in which LineTable
  // fills the cells, since nothing but the position ties a heading to its column.
  std::vector<Runs> row = {ParseRuns(Text(language, kAnodeHeading))};
  for (std::string_view line : {"K_{α}", "K_{β}", "L_{α}", "L_{β1}", "L_{β2}"}) row.push_back(ParseRuns(line));
  return row;
}

PageBlock LineTable(Language language) {
  PageBlock table{.kind = BlockKind::Table, .headerRows = 1, .rowHeaders = true};
  table.rows.push_back(LineHeadings(language));
  for (const AnodeData& a : kAnodeData) {
    // The first cell joins name and symbol, as in "Kupfer (Cu)", and acts as the row's header.
    // Only the K-beta cell can get the deviating unit.
    std::vector<Runs> row = {Plain(ElementName(language, a.symbol) + " (" + std::string(a.symbol) + ")"),
                             Plain(LineEnergy(language, a.kAlphaEv)),
                             Plain(LineEnergy(language, a.kBetaEv, CapitalKeV(language, a) ? " KeV" : " keV"))};
    // Tungsten's L lines as the angle sweep places them.
    for (double ev : {a.lLinesAngle.alphaEv, a.lLinesAngle.beta1Ev, a.lLinesAngle.beta2Ev})
      row.push_back(Plain(a.HasLLines() ? LineEnergy(language, ev) : std::string(kNone)));
    // The row has six cells by now, as many as the heading: an anode without L lines still gets
    // its three cells, each holding "-".
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The foils' edges as the material records list them for this table.
PageBlock EdgeTable(Language language) {
  PageBlock table{.kind = BlockKind::Table, .headerRows = 1, .rowHeaders = true};
  std::vector<Runs> heading = {ParseRuns(Text(language, kFoilHeading))};
  // Gives five columns together with the foil's name. The order of kEdgeHeadings, K, L1, L2, L3,
  // has to stay that of the cells filled below.
  for (std::string_view edge : kEdgeHeadings) heading.push_back(ParseRuns(Text(language, edge)));
  table.rows.push_back(std::move(heading));
  for (const FoilData& f : kFoilData) {
    // Only the K edge takes the special unit; the L edges keep the default with its space. An edge
    // the foil lacks comes out as "-", whichever unit is passed.
    table.rows.push_back({Plain(ElementName(language, f.symbol)),
                          Plain(EdgeEnergy(language, f.tableKEdgeKev, UnitWithoutSpace(language, f) ? "keV" : " keV")),
                          Plain(EdgeEnergy(language, f.tableL1EdgeKev)), Plain(EdgeEnergy(language, f.tableL2EdgeKev)),
                          Plain(EdgeEnergy(language, f.tableL3EdgeKev))});
  }
  return table;
}

void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;  // UTF-8 passes through
    }
  }
  out += '"';
}

// These short names are part of the JSON format, so a change here has to be matched by its reader.
// Plain text has the empty name.
std::string_view StyleName(RunStyle style) {
  switch (style) {
    case RunStyle::Plain: return "";
    case RunStyle::Bold: return "b";
    case RunStyle::Subscript: return "sub";
    case RunStyle::Superscript: return "sup";
  }
  return "";
}

std::string_view KindName(BlockKind kind) {
  switch (kind) {
    case BlockKind::Title: return "title";
    case BlockKind::Heading: return "heading";
    case BlockKind::Paragraph: return "paragraph";
    case BlockKind::Formula: return "formula";
    case BlockKind::Note: return "note";
    case BlockKind::Table: return "table";
  }
  return "";
}

// Each run becomes a pair of style name and text: "K_{α}" gives [["","K"],["sub","α"]]. Without
// runs the result is [], still valid as a value.
void AppendRuns(std::string& out, const Runs& runs) {
  out += '[';
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    AppendEscaped(out, StyleName(runs[i].style));
    out += ',';
    AppendEscaped(out, runs[i].text);
    out += ']';
  }
  out += ']';
}

}  // namespace

// Reads the markup from left to right and cuts it into runs of one style each. "*" switches bold
// on and off, "_{" and "^{" open a subscript or superscript up to the next "}", "~" becomes a
// no-break space and "#" is dropped. So "*U_{A}* ist" gives bold "U", subscript "A" and plain "
// ist". Scripts don't nest, since the first "}" ends the current one, and a "*" inside a script
// would end it too. An unclosed sign simply stays in force to the end; nothing is reported.
Runs ParseRuns(std::string_view markup) {
  Runs runs;
  RunStyle style = RunStyle::Plain;
  // Kept apart from the style because a script replaces the style while it lasts; restore() needs
  // to know what to return to. Text in a script is therefore marked as a script only, even inside
  // a bold passage.
  bool bold = false;
  auto add = [&](std::string_view text) {
    // A run starts only when text arrives, so a change of style with nothing in it leaves no empty
    // run, and neighbouring text of one style is joined in one run.
    if (runs.empty() || runs.back().style != style) runs.push_back({style, {}});
    runs.back().text += text;
  };
  auto restore = [&] { style = bold ? RunStyle::Bold : RunStyle::Plain; };
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char c = markup[i];
    // Without a brace after it, "_" or "^" is ordinary text; the length is checked first because
    // the sign may be the last character.
    const bool scriptOpens = (c == '_' || c == '^') && i + 1 < markup.size() && markup[i + 1] == '{';
    if (scriptOpens) {
      style = c == '_' ? RunStyle::Subscript : RunStyle::Superscript;
      // Steps over the brace, which would otherwise be added to the script's text.
      ++i;
    } else if (c == '}' && (style == RunStyle::Subscript || style == RunStyle::Superscript)) {
      restore();
    } else if (c == '*') {
      // Flips first, then restores, so that the new state takes effect on the text that follows;
      // the sign itself is not added.
      bold = !bold;
      restore();
    } else if (c == '#') {
      // Underlined: the views underline a heading by its kind.
    } else if (c == '~') {
      add(kNoBreakSpace);
    } else {
      // Adds one byte at a time, and a character such as "λ" has two. They can't be torn apart by
      // a change of style: the signs tested above are ASCII, and their values never occur within a
      // longer UTF-8 sequence. A "}" outside a script also ends up here as plain text.
      add(markup.substr(i, 1));
    }
  }
  return runs;
}

// Drops the styles and the soft hyphens but keeps the no-break spaces. Raised and lowered text
// moves onto the line, so "λ^{2}" reads "λ2".
std::string PlainText(const Runs& runs) {
  std::string text;
  for (const Run& run : runs) {
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      if (run.text.compare(i, kSoftHyphen.size(), kSoftHyphen) == 0) {
        // The loop's own increment covers the last byte, so only the rest of the hyphen is skipped
        // here. Close to the end of the text the comparison just sees fewer bytes and finds no
        // match.
        i += kSoftHyphen.size() - 1;
        continue;
      }
      text += run.text[i];
    }
  }
  return text;
}

std::vector<std::string> PlainLines(const OverlayPage& page) {
  std::vector<std::string> lines;
  for (const PageBlock& block : page.blocks) {
    switch (block.kind) {
      case BlockKind::Formula: {
        // The parts of a formula share one line, a fraction written with " / " and without
        // brackets. The formula after Kramers ends in "λ − λmin / λ2 · λmin", so the grouping is
        // lost in this form.
        std::string line;
        for (const FormulaPart& part : block.formula)
          line += part.over.empty() ? PlainText(part.text) : PlainText(part.over) + " / " + PlainText(part.under);
        lines.push_back(line);
        break;
      }
      case BlockKind::Table:
        for (const std::vector<Runs>& row : block.rows) {
          std::string line;
          // The tab stands between cells only, so a row of six cells has five tabs and none at its
          // end.
          for (std::size_t c = 0; c < row.size(); ++c) line += (c > 0 ? "\t" : "") + PlainText(row[c]);
          lines.push_back(line);
        }
        break;
      default: lines.push_back(PlainText(block.runs)); break;
    }
  }
  return lines;
}

OverlayPage InfoPage(Language language) {
  OverlayPage page{.columns = 2, .blocks = {}};
  page.blocks.push_back({.kind = BlockKind::Title, .runs = ParseRuns("*Velmora*")});
  for (const Source& source : InfoPageSources()) {
    // Topics 1 to 3 go to column 0, topics 4 to 7 to column 1.
    PageBlock block{.kind = source.kind, .column = source.topic >= kFirstTopicOfRightColumn ? 1 : 0};
    if (source.kind == BlockKind::Formula) {
      for (const auto& [first, second] : source.formula) {
        // Decides on the source text, before any translation. A fraction leaves the part's text
        // empty and running text leaves both halves empty, which is how PlainLines and
        // OverlayPageJson tell them apart later.
        if (second.empty())
          block.formula.push_back({ParseRuns(Text(language, first)), {}, {}});
        else
          block.formula.push_back({{}, ParseRuns(Text(language, first)), ParseRuns(Text(language, second))});
      }
    } else {
      block.runs = ParseRuns(Text(language, source.markup));
    }
    page.blocks.push_back(std::move(block));
  }
  return page;
}

OverlayPage DataTablePage(Language language) {
  OverlayPage page;
  // Each lead sentence has to come directly before its table, since the blocks carry no other link
  // between the two. The number of columns isn't set here and stays at the page type's default.
  page.blocks.push_back({.kind = BlockKind::Paragraph, .runs = ParseRuns(Text(language, kLineLead))});
  page.blocks.push_back(LineTable(language));
  page.blocks.push_back({.kind = BlockKind::Paragraph, .runs = ParseRuns(Text(language, kEdgeLead))});
  page.blocks.push_back(EdgeTable(language));
  return page;
}

// Writes the page's column count and its blocks in page order. Each block has its kind and column,
// followed by members that depend on the kind: "formula" with its parts, "headerRows",
// "rowHeaders" and "rows" for a table, "runs" for the rest. Unlike PlainLines it keeps the soft
// hyphens, so a view can break long words at them.
std::string OverlayPageJson(const OverlayPage& page) {
  std::string out = "{\"columns\":" + std::to_string(page.columns) + ",\"blocks\":[";
  for (std::size_t b = 0; b < page.blocks.size(); ++b) {
    const PageBlock& block = page.blocks[b];
    if (b > 0) out += ',';
    out += "{\"kind\":";
    AppendEscaped(out, KindName(block.kind));
    out += ",\"column\":" + std::to_string(block.column);
    if (block.kind == BlockKind::Formula) {
      out += ",\"formula\":[";
      for (std::size_t p = 0; p < block.formula.size(); ++p) {
        const FormulaPart& part = block.formula[p];
        if (p > 0) out += ',';
        // The same test as in PlainLines: an empty numerator means running text. A reader can tell
        // the two by the members, "text" alone or "over" with "under".
        if (part.over.empty()) {
          out += "{\"text\":";
          AppendRuns(out, part.text);
        } else {
          out += "{\"over\":";
          AppendRuns(out, part.over);
          out += ",\"under\":";
          AppendRuns(out, part.under);
        }
        out += '}';
      }
      out += ']';
    } else if (block.kind == BlockKind::Table) {
      out += ",\"headerRows\":" + std::to_string(block.headerRows);
      out += std::string(",\"rowHeaders\":") + (block.rowHeaders ? "true" : "false") + ",\"rows\":[";
      for (std::size_t r = 0; r < block.rows.size(); ++r) {
        if (r > 0) out += ',';
        out += '[';
        for (std::size_t c = 0; c < block.rows[r].size(); ++c) {
          if (c > 0) out += ',';
          // A cell is a list of runs, not a string, so the line names in the headings keep their
          // subscripts.
          AppendRuns(out, block.rows[r][c]);
        }
        out += ']';
      }
      out += ']';
    } else {
      out += ",\"runs\":";
      AppendRuns(out, block.runs);
    }
    out += '}';
  }
  out += "]}";
  return out;
}

}  // namespace velmora::form
