#include "info_page.h"

#include "column_flow.h"
#include "english_hyphenation.h"
#include "formula.h"
#include "typesetter.h"

#include "text/text_catalogue.h"

#include <QPainter>

#include <cassert>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

namespace velmora::overlay {

namespace {

// Page geometry in pixels. The window lays a credit line over the white
// top margin right of the title (about x 776..921, y 13..29 of the page)
// and the close button over the top right corner (x 938 onwards, y up to
// 38), so the columns start below both.
constexpr int kPageWidth = 965;
constexpr int kPageHeight = 700;
constexpr int kMarginLeft = 30;
constexpr int kMarginRight = 30;
constexpr int kGutter = 29;
constexpr int kColumnTop = 62;
constexpr int kColumnBottom = 682;
constexpr int kTitleBaseline = 38;

constexpr double kTextSize = 12.0;   // pixels
constexpr double kTitleSize = 26.0;  // pixels
constexpr int kLineHeight = 16;
constexpr int kBaselineDrop = 12;  // from the top of a line to its baseline
constexpr int kParagraphSpace = 7;
constexpr int kFormulaSpace = 4;
constexpr int kNoteIndent = 14;

// Markup: *bold*, _{subscript}, ^{superscript}, #underlined#, ~ no-break
// space, | soft hyphen.
enum class Kind { Paragraph, Formula, Heading, Note };

// Each text is an entry of the catalogue (text/text_catalogue.h): the
// German markup marked with Msg(), its translation in po/<language>.po,
// looked up when the page is laid out in its language.
struct Block {
  Kind kind;
  int topic;
  std::string_view markup;  // Paragraph, Heading, Note
  // Formula: a piece with an empty second text is running text, otherwise
  // a fraction of the two.
  std::vector<std::pair<std::string_view, std::string_view>> formula;
};

Block Prose(Kind kind, int topic, std::string_view markup) { return {kind, topic, markup, {}}; }

QString InLanguage(Language language, std::string_view msgid) {
  const std::string_view text = velmora::Text(language, msgid);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<FormulaPart> Parts(Language language, const Block& block) {
  std::vector<FormulaPart> parts;
  for (const auto& [first, second] : block.formula) {
    if (second.empty())
      parts.push_back({ParseMarkup(InLanguage(language, first)), {}, {}});
    else
      parts.push_back({{}, ParseMarkup(InLanguage(language, first)), ParseMarkup(InLanguage(language, second))});
  }
  return parts;
}

// The page's text as it reads in German, paragraph by paragraph; the
// English page (po/en.po) follows the same blocks.
// clang-format off
std::vector<Block> PageText() {
  return {
      // 1. What the spectrum depends on, and how a rotating crystal records it.
      Prose(Kind::Paragraph, 1,
            Msg(
                "Das Spektrum einer Röntgenröhre hängt vom Anodenmaterial, von der "
                "Beschleunigungsspannung, vom Röhrenstrom und von den Filtermaterialien "
                "ab. Das Programm berücksichtigt all diese Einflüsse und stellt die "
                "berechneten Spektren so dar, wie sie mit der *Drehkristallmethode* "
                "aufgenommen würden: Ein Einkristall wird schrittweise gedreht, ein mit dem doppelten "
                "Winkel mitgeführtes Zählrohr misst die unter dem Glanzwinkel ϑ "
                "reflektierte Strahlung. Die an den Netzebenen (Abstand d) reflektierten "
                "Wellen verstärken sich nur, wenn die Bragg-Bedingung n~·~λ~=~2d~·~sin~ϑ "
                "erfüllt ist. Unter demselben Winkel wird daher neben λ in erster Ordnung "
                "(n~=~1) auch λ/2 in zweiter und λ/3 in dritter Ordnung reflektiert: Das "
                "Spektrum erster Ordnung wird von den Spektren höherer Beugungsordnungen "
                "überlagert. Das Programm kann das Spektrum auch auf eine Wellenlängen- "
                "oder Energieskala übertragen; die höheren Ordnungen bleiben dabei "
                "unberücksichtigt.")),

      // 2. Bremsstrahlung after Kramers.
      Prose(Kind::Paragraph, 2,
            Msg(
                "Die *Bremsspektren* entstehen, wenn die beschleunigten Elektronen in der "
                "Anode im elektrischen Feld der Atomkerne abgebremst werden und dabei "
                "Röntgenstrahlung mit kontinuierlichem Spektrum aussenden. Ihre "
                "Intensität in Abhängigkeit von der Wellenlänge berechnet das Programm "
                "nach der Formel von Kramers:")),
      {Kind::Formula, 2, {},
       {{Msg("Int_{Brems}(λ) = k · I_{A} · Z · "), {}},
        {Msg("λ − λ_{min}"), Msg("λ^{2} · λ_{min}")}}},
      Prose(Kind::Paragraph, 2,
            Msg(
                "Dabei ist k eine Konstante, I_{A} der Röhrenstrom, Z die Ordnungszahl des "
                "Anodenmaterials und λ_{min} die kurzwellige Grenze des Spektrums. Da ein "
                "Elektron höchstens seine gesamte Bewegungsenergie e~·~U_{A} an ein "
                "einziges Photon abgeben kann, gilt λ_{min}~=~h~·~c~/~(e~·~U_{A}) (Gesetz "
                "von Duane und Hunt): Die Grenzwellenlänge hängt nur von der "
                "Beschleunigungsspannung U_{A} ab, nicht vom Anodenmaterial.")),

      // 3. Characteristic lines.
      Prose(Kind::Paragraph, 3,
       Msg(
           "Die *charakteristischen Linien* entstehen, wenn ein schnelles Elektron aus "
           "der innersten Schale (K-Schale) eines Anodenatoms ein Elektron "
           "herausschlägt. Die Lücke wird von einem Elektron einer äußeren Schale "
           "aufgefüllt: Ein Übergang aus der L-Schale liefert die K_{α}-Linie, einer aus "
           "der M-Schale die K_{β}-Linie. Die Lage der Linien hängt vom Anodenmaterial ab "
           "(Gesetz von Moseley), ihre Intensität unter anderem von der "
           "Beschleunigungsspannung:")),
      {Kind::Formula, 3, {},
       {{Msg("Int_{Char} = B · I_{A} · (U_{A} − U_{K})^{1,5}"), {}}}},
      Prose(Kind::Paragraph, 3,
       Msg(
           "Dabei ist B eine Konstante, I_{A} der Röhrenstrom, U_{A} die "
           "Beschleunigungsspannung und U_{K} die Ionisierungsspannung der K-Schale. "
           "Die K-Linien treten erst auf, wenn U_{A} größer als U_{K} ist.")),

      // 4. Tube current.
      Prose(Kind::Paragraph, 4,
       Msg(
           "Der *Röhrenstrom* I_{A} geht in beide Formeln als Faktor ein: Die "
           "Intensitäten des Bremsspektrums und der charakteristischen Linien sind "
           "direkt proportional zum Röhrenstrom, denn er bestimmt die Zahl der "
           "Elektronen, die in jeder Sekunde auf die Anode treffen. Eine Änderung des "
           "Röhrenstroms streckt oder staucht daher das ganze Diagramm in Richtung der "
           "y-Achse, der Intensitätsachse. Die Lage der Linien und die Form des "
           "Spektrums ändern sich dabei nicht.")),

      // 5. Filters: hardening in medicine, edge filters in crystallography.
      Prose(Kind::Paragraph, 5,
       Msg(
           "*Filter* aus verschiedenen Materialien und in verschiedenen Dicken dienen "
           "unterschiedlichen Zwecken. In der medizinischen Diagnostik entfernen "
           "Aluminium- oder Kupferfolien den langwelligen, energiearmen Teil des "
           "Bremsspektrums. Diese Strahlung würde im Körper des Patienten absorbiert, "
           "ohne zum Bild beizutragen; der Filter verringert so die Strahlenbelastung. "
           "Weil so der Anteil der energiereichen Strahlung steigt, spricht man von einer "
           "„Aufhärtung“ der Strahlung. In der Festkörperphysik, etwa bei der "
           "Strukturanalyse von Kristallen, verwendet man Kantenfilter aus einem "
           "Element, dessen Ordnungszahl knapp unter der des Anodenmaterials liegt. An "
           "seiner K-Absorptionskante steigt die Absorption sprunghaft an, weil die "
           "Photonen von dieser Energie an Elektronen aus der K-Schale der Filteratome "
           "herauslösen können. Die Kante liegt zwischen der K_{α}- und der K_{β}-Linie "
           "der Anode: Die K_{β}-Linie und die Bremsstrahlung auf der kurzwelligen Seite "
           "der Kante werden stark geschwächt, die K_{α}-Linie dagegen nur wenig. Sie "
           "tritt deutlich hervor, die Strahlung wird nahezu „monochromatisch“. "
           "Beispiele: ein Zirkoniumfilter (Z~=~40) für eine Molybdänanode (Z~=~42), ein "
           "Nickelfilter (Z~=~28) für eine Kupferanode (Z~=~29).")),

      // 6. Where the filter curves come from.
      Prose(Kind::Paragraph, 6,
       Msg(
           "Die Werte der Filterkurven stammen aus den veröffentlichten Tabellen der "
           "Massenschwächungskoeffizienten μ/ρ für Röntgenstrahlung des NIST (National "
           "Institute of Standards and Technology, USA). Der Simulation "
           "wurden sie über Regressionskurven zugänglich gemacht: Zwischen zwei "
           "Absorptionskanten wird μ/ρ durch eine Potenzfunktion der Wellenlänge "
           "angenähert, für Beryllium und Aluminium durch ein Polynom. Die Transmission "
           "einer Folie der Dicke x folgt dann aus dem Schwächungsgesetz "
           "T~=~e^{−(μ/ρ)~·~ρ~·~x}. Die Kanten der Filtermaterialien sind in der "
           "Datentabelle (Schaltfläche „Daten“) aufgeführt.")),

      // 7. Notes.
      Prose(Kind::Heading, 7, Msg("#Anmerkungen:#")),
      Prose(Kind::Note, 7,
       Msg(
           "Alle Spektren enthalten eine leichte Vorfilterung durch Aluminium. Sie "
           "steht für die Absorption der Röntgenphotonen im Anodenmaterial selbst und "
           "im Austrittsfenster der Röhre.")),
      Prose(Kind::Note, 7,
       Msg(
           "Die dargestellten Filterkurven sind Transmissionskurven: Sie zeigen, "
           "welcher Anteil der Strahlung die Filterfolie durchdringt.")),
      Prose(Kind::Note, 7,
       Msg(
           "Bei der Wolframanode werden zusätzlich die L-Linien (L_{α}, L_{β1}, L_{β2}) "
           "dargestellt.")),
  };
}
// clang-format on

// Where the long words of the page may be hyphenated (German rules). The
// line breaker uses these points only where they make the spacing better.
// clang-format off
const char* const kHyphenation[] = {
    "Massen|schwächungs|koeffizienten", "Beschleu|nigungs|spannung", "Ionisierungs|spannung",
    "Grenz|wellen|länge", "Filter|materialien", "Beugungs|ordnungen", "Drehkristall|methode",
    "Regressions|kurven", "Transmissions|kurven", "Absorptions|kanten", "Absorptions|kante",
    "Intensitäts|achse", "Strahlen|belastung", "Zirkonium|filter", "Molybdän|anode",
    "Wolfram|anode", "Anoden|materials", "Anoden|material", "Röntgen|strahlung",
    "Röntgen|photonen", "Brems|spektrums", "Festkörper|physik", "Struktur|analyse",
    "Kanten|filter", "Schwächungs|gesetz", "Austritts|fenster", "Vor|filterung",
    "Filter|folie", "Filter|kurven", "Bewegungs|energie", "Ordnungs|zahl", "Energie|skala",
    "Wellen|länge", "Intensi|täten", "Intensi|tät", "Röhren|stroms", "Röhren|strom",
    "unberück|sichtigt", "kontinu|ierlichem", "Elektro|nen", "Spek|trums",
    "Spek|tren", "Spek|trum", "medizi|nischen", "Diagnos|tik", "Aluminium|folien",
    "Kupfer|folien", "Kupfer|anode", "Nickel|filter", "Daten|tabelle", "Schalt|fläche", "Filter|atome", "proportio|nal", "energie|reichen", "energie|armen", "lang|welligen",
    "kurz|welligen", "Kristal|len", "Simula|tion", "Tabel|len",
    "veröffent|lichten", "Trans|mission", "darge|stellten", "zusätz|lich",
    "Einkris|tall", "Netz|ebenen", "reflek|tierte", "reflek|tierten", "mitge|führtes",
    "Bragg-Bedin|gung", "überla|gert", "Einflüs|se", "berück|sichtigt", "berech|neten", "unter|schiedlichen", "ver|schiedenen",
    "Materia|lien", "Tech|nology", "Insti|tute", "Stan|dards", "einzi|ges", "höchs|tens",
};
// clang-format on

QString HyphenateGerman(QString markup) {
  for (const char* entry : kHyphenation) {
    const QString hyphenated = QString::fromUtf8(entry);
    QString plain = hyphenated;
    plain.remove(u'|');
    assert(plain != hyphenated && "each entry marks at least one break");
    markup.replace(plain, hyphenated);
  }
  return markup;
}

// The markup with its permitted breaks: German from the list above, English
// from the patterns (english_hyphenation.h).
Result<QString> Hyphenate(const QString& markup, Language language) {
  if (language == Language::German) return Result<QString>::Success(HyphenateGerman(markup));
  return HyphenateEnglish(markup);
}

// Word gaps wider than this many natural spaces look like holes in
// justified text; the report lists them so soft hyphens can be added.
constexpr double kLooseGap = 2.2;

void AppendTextLines(std::vector<FlowLine>& lines, QStringList& report, const Typeface& face, const Text& text,
                     int topic, int spaceBefore, double width, int indent, bool justify, const QString& marker) {
  std::vector<Line> broken = BreakParagraph(face, text, width - indent, justify);
  for (std::size_t i = 0; i < broken.size(); ++i) {
    const Line line = broken[i];
    const bool first = i == 0;
    const PlacedFragment& end = line.pieces.back();
    if (end.x + end.width > width - indent + 0.5) report << QStringLiteral("overfull: %1").arg(PlainText(line));
    if (justify && i + 1 < broken.size() && line.spaceWidth > 0 && line.gapWidth > kLooseGap * line.spaceWidth)
      report << QStringLiteral("loose (%1 x): %2").arg(line.gapWidth / line.spaceWidth, 0, 'f', 1).arg(PlainText(line));
    FlowLine flow;
    flow.height = kLineHeight;
    flow.spaceBefore = first ? spaceBefore : 0;
    flow.topic = topic;
    flow.text = PlainText(line);
    flow.draw = [&face, line, indent, first, marker](QPainter& painter, QPointF topLeft, double) {
      const QPointF baseline = topLeft + QPointF(0, kBaselineDrop);
      if (first && !marker.isEmpty()) face.Draw(painter, baseline, ParseMarkup(marker));
      DrawLine(painter, face, baseline + QPointF(indent, 0), line);
    };
    lines.push_back(std::move(flow));
  }
}

Result<std::vector<FlowLine>> LayOut(Language language, const Typeface& face, double columnWidth, QStringList& report) {
  std::vector<FlowLine> lines;
  Kind previous = Kind::Heading;
  for (const Block& block : PageText()) {
    const QString markup = InLanguage(language, block.markup);
    Result<QString> hyphenated = Hyphenate(markup, language);
    if (!hyphenated) return Result<std::vector<FlowLine>>::Failure(hyphenated.Error());
    const int space = block.kind == Kind::Formula || previous == Kind::Formula  ? kFormulaSpace
                      : block.kind == Kind::Note && previous != Kind::Paragraph ? 2
                                                                                : kParagraphSpace;
    switch (block.kind) {
      case Kind::Paragraph:
        AppendTextLines(lines, report, face, ParseMarkup(hyphenated.Value()), block.topic, space, columnWidth, 0, true,
                        {});
        break;
      case Kind::Heading:
        AppendTextLines(lines, report, face, ParseMarkup(markup), block.topic, space, columnWidth, 0, false, {});
        break;
      case Kind::Note:
        AppendTextLines(lines, report, face, ParseMarkup(hyphenated.Value()), block.topic, space, columnWidth,
                        kNoteIndent, true, QStringLiteral("–"));
        break;
      case Kind::Formula: {
        auto formula = std::make_shared<Formula>(face, Parts(language, block));
        FlowLine flow;
        const int above = static_cast<int>(std::ceil(formula->Above()));
        const int below = static_cast<int>(std::ceil(formula->Below()));
        flow.height = above + below + 2;
        flow.spaceBefore = space;
        flow.topic = block.topic;
        flow.text = QStringLiteral("[formula]");
        flow.draw = [formula, above](QPainter& painter, QPointF topLeft, double width) {
          const double x = std::round(topLeft.x() + (width - formula->Width()) / 2);
          formula->Draw(painter, QPointF(x, topLeft.y() + 1 + above));
        };
        lines.push_back(std::move(flow));
        break;
      }
    }
    previous = block.kind;
  }
  return Result<std::vector<FlowLine>>::Success(std::move(lines));
}

}  // namespace

PageResult MakeInfoPage(Language language) {
  PageResult result;
  const Typeface face(kTextSize);
  const Typeface titleFace(kTitleSize);

  const double columnWidth = (kPageWidth - kMarginLeft - kMarginRight - kGutter) / 2.0;
  const std::vector<QRectF> columns = {
      QRectF(kMarginLeft, kColumnTop, columnWidth, kColumnBottom - kColumnTop),
      QRectF(kPageWidth - kMarginRight - columnWidth, kColumnTop, columnWidth, kColumnBottom - kColumnTop)};

  const Result<std::vector<FlowLine>> laidOut = LayOut(language, face, columnWidth, result.report);
  if (!laidOut) {
    result.report << QString::fromStdString(laidOut.Error());
    result.ok = false;
    return result;
  }
  const std::vector<FlowLine>& lines = laidOut.Value();
  const FlowResult flow = PourIntoColumns(lines, columns);

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool opensColumn = i == 0 || flow.placements[i].column != flow.placements[i - 1].column;
    if (opensColumn && flow.placements[i].column >= 0)
      result.report << QStringLiteral("column %1 opens in topic %2: %3")
                           .arg(flow.placements[i].column + 1)
                           .arg(lines[i].topic)
                           .arg(lines[i].text);
  }
  std::map<std::pair<int, int>, int> linesOfTopic;  // (column, topic) -> lines
  for (std::size_t i = 0; i < lines.size(); ++i) ++linesOfTopic[{flow.placements[i].column, lines[i].topic}];
  for (const auto& [where, count] : linesOfTopic)
    result.report << QStringLiteral("column %1, topic %2: %3 lines").arg(where.first + 1).arg(where.second).arg(count);
  for (std::size_t c = 0; c < columns.size(); ++c)
    result.report
        << QStringLiteral("column %1 ends at y %2 of %3").arg(c + 1).arg(flow.usedBottom[c]).arg(kColumnBottom);
  if (flow.overflow) {
    result.report << QStringLiteral("text does not fit the page");
    result.ok = false;
  }

  result.image = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
  result.image.fill(Qt::white);
  QPainter painter(&result.image);
  painter.setPen(Qt::black);

  const Text title = ParseMarkup(QStringLiteral("*Velmora*"));
  const double titleX = std::round((kPageWidth - titleFace.Width(title)) / 2);
  titleFace.Draw(painter, QPointF(titleX, kTitleBaseline), title);

  DrawFlow(painter, lines, columns, flow);
  return result;
}

}  // namespace velmora::overlay
