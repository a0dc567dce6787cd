// The teacher's worksheet: entries added, removed and cleared, the school
// address checked, the links ADDRESS#STATE, the serialised form read back
// and anything else refused, and the paper with a block per entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "paper/worksheet.h"
#include "render/scaled_diagram.h"

namespace velmora::paper {
namespace worksheet_test {

// Builds the worksheet most tests below share, through AddToWorksheet rather than by filling the
// vector, so the entries have passed its checks. The states are already written as the program
// prints them, which lets the tests compare them literally. The empty state of the third entry
// stands for the program's start values.
Worksheet ThreeStates() {
  Worksheet worksheet;
  worksheet.address = "https://schule.example/physik/velmora.html";
  // The last task holds a real tab and, from the doubled backslash, a backslash followed by the
  // letter n. The first holds a real line break. The serialised form has to keep these apart.
  const WorksheetEntry entries[] = {
      {"anode=Cu&voltage=30", "Kupfer bei 30 kV", "Lies die Wellenlängen der K-Linien ab.\nWelche ist K-alpha?"},
      {"anode=W&voltage=50&filter=on&material=Zr", "Wolfram mit Filter", "Was hält das Filter zurück?"},
      {"", "Der Anfang", "Tab\tund \\n bleiben, wie sie sind."},
  };
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning a
  // Worksheet does not allow.
  for (const WorksheetEntry& entry : entries) EXPECT_TRUE(AddToWorksheet(worksheet, entry, Language::German).Ok());
  return worksheet;
}

TEST(WorksheetTest, KeepsEntriesInOrderUntilRemovedOrCleared) {
  Worksheet worksheet = ThreeStates();
  ASSERT_EQ(worksheet.entries.size(), 3u);
  EXPECT_EQ(worksheet.entries[1].title, "Wolfram mit Filter");
  // Indices count from 0 and the later entries move up, so the tungsten entry goes from index 1 to
  // 0.
  RemoveFromWorksheet(worksheet, 0);
  // Two entries are left, so index 7 lies past the end; the call has to leave the list as it is.
  RemoveFromWorksheet(worksheet, 7);  // none there
  ASSERT_EQ(worksheet.entries.size(), 2u);
  EXPECT_EQ(worksheet.entries[0].title, "Wolfram mit Filter");
  // Clearing drops the entries only: the address belongs to the school, not to one list of tasks,
  // and has to survive.
  ClearWorksheet(worksheet);
  EXPECT_TRUE(worksheet.entries.empty());
  EXPECT_EQ(worksheet.address, "https://schule.example/physik/velmora.html");
}

TEST(WorksheetTest, KeepsTheStateAsTheProgramPrintsItAndRefusesOneThatDoesNotRead) {
  Worksheet worksheet;
  // The start value of the current left out, the voltage's trailing zero
  // dropped, the names in the settings' order.
  ASSERT_TRUE(AddToWorksheet(worksheet, {"voltage=30.0&anode=Cu", "  Cu  ", ""}, Language::German).Ok());
  // This normal form matters beyond looks: ParseWorksheetText refuses a state whose settings stand
  // in another order.
  EXPECT_EQ(worksheet.entries[0].state, "anode=Cu&voltage=30");
  EXPECT_EQ(worksheet.entries[0].title, "Cu");
  const Result<void> refused = AddToWorksheet(worksheet, {"voltage=999", "", ""}, Language::English);
  // Fatal, because the next line reads Error(), which has a meaning only for a refusal.
  ASSERT_FALSE(refused.Ok());
  EXPECT_NE(refused.Error().find("voltage"), std::string::npos) << refused.Error();
  // Each 'x' is one byte and one character, so the title is one over the limit in either unit.
  EXPECT_FALSE(AddToWorksheet(worksheet, {"", std::string(kMostTitleLength + 1, 'x'), ""}, Language::German).Ok());
  // 0xC3 opens a two-byte UTF-8 sequence, and the string ends before its second byte.
  EXPECT_FALSE(AddToWorksheet(worksheet, {"", "bad \xC3", ""}, Language::German).Ok());
  // Fills the list up to the limit with identical empty entries, so neither an empty title nor a
  // duplicate is a reason to refuse.
  while (worksheet.entries.size() < kMostWorksheetEntries) {
    // Has to be fatal: if an entry were refused, the size would stop growing and the loop would
    // not end.
    ASSERT_TRUE(AddToWorksheet(worksheet, {"", "", ""}, Language::German).Ok());
  }
  EXPECT_FALSE(AddToWorksheet(worksheet, {"", "", ""}, Language::German).Ok());
  EXPECT_EQ(worksheet.entries.size(), kMostWorksheetEntries);
}

TEST(WorksheetTest, AsksForTheSchoolAddressOnTheDesktopAndOnAPageFromAFile) {
  const struct {
    const char* pageAddress;
    bool asks;
  } cases[] = {
      {"", true},
      {"file:///home/lehrer/velmora.html", true},
      {"https://schule.example/velmora.html", false},
      {"http://localhost:8000/velmora.html", false},
  };
  // The empty page address is the desktop case. A local server counts as a web address, so there
  // the question is not asked.
  for (const auto& c : cases) EXPECT_EQ(AsksForSchoolAddress(c.pageAddress), c.asks) << c.pageAddress;
}

TEST(WorksheetTest, TakesAWebAddressAsTypedWithoutItsFragment) {
  const struct {
    const char* typed;
    const char* taken;  // nullptr: refused
  } cases[] = {
      {"  https://schule.example/velmora.html \n", "https://schule.example/velmora.html"},
      {"http://192.168.1.20:8000/velmora.html#anode=Cu", "http://192.168.1.20:8000/velmora.html"},
      {"schule.example/velmora.html", nullptr},
      {"file:///velmora.html", nullptr},
      {"https://", nullptr},
      {"https:///velmora.html", nullptr},
      {"https://schule.example/meine seite.html", nullptr},
      {"https://schüle.example/", nullptr},
  };
  // Accepted input loses the white space around it and everything from '#' on, as WorksheetLink
  // adds a fragment of its own. Refused are a missing or different scheme, an empty host, a space
  // inside and a letter outside ASCII in the host.
  for (const auto& c : cases) {
    const Result<std::string> taken = CheckSchoolAddress(c.typed, Language::German);
    if (c.taken == nullptr) {
      EXPECT_FALSE(taken.Ok()) << c.typed;
    } else {
      ASSERT_TRUE(taken.Ok()) << c.typed << ": " << taken.Error();
      EXPECT_EQ(taken.Value(), c.taken);
    }
  }
}

TEST(WorksheetTest, LinksTheStateAsTheAddressFragment) {
  EXPECT_EQ(WorksheetLink("https://s.example/v.html", "anode=Cu&voltage=30"),
            "https://s.example/v.html#anode=Cu&voltage=30");
  // A fragment already in the address is replaced, not extended: two '#' parts would not give a
  // readable state.
  EXPECT_EQ(WorksheetLink("https://s.example/v.html#anode=W", "voltage=30"), "https://s.example/v.html#voltage=30");
  // The start state needs no fragment, so not even a bare '#' is left.
  EXPECT_EQ(WorksheetLink("https://s.example/v.html", ""), "https://s.example/v.html");
}

TEST(WorksheetTest, ReadsBackWhatItWrites) {
  const Worksheet worksheet = ThreeStates();
  const std::string text = WorksheetText(worksheet);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Velmora worksheet 1");
  // One line a field: the task's line break and tab escaped.
  EXPECT_NE(text.find("task Lies die Wellenlängen der K-Linien ab.\\nWelche ist K-alpha?\n"), std::string::npos);
  // Unescaped, this expects backslash-t for the tab and two backslashes before the n. Without the
  // doubling, the task's own backslash and n would be read back as a line break.
  EXPECT_NE(text.find("task Tab\\tund \\\\n bleiben"), std::string::npos);
  const Result<Worksheet> read = ParseWorksheetText(text, Language::German);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read.Value(), worksheet);
  // A worksheet without address and entries still writes a text that reads back, unlike the empty
  // string, which is refused below.
  const Result<Worksheet> empty = ParseWorksheetText(WorksheetText(Worksheet{}), Language::German);
  ASSERT_TRUE(empty.Ok()) << empty.Error();
  EXPECT_EQ(empty.Value(), Worksheet{});
}

TEST(WorksheetTest, RefusesATextChangedOrCutShort) {
  const std::string good = WorksheetText(ThreeStates());
  const std::string header = "Velmora worksheet 1\n";
  // The smallest complete entry, its fields in the required order; most cases below depart from
  // this shape in one place.
  const std::string entry = "state anode=Cu\ntitle T\ntask A\n";
  const std::string cases[] = {
      "",
      good.substr(0, good.size() - 1),                           // the last line's end cut off
      good.substr(0, good.find("task")),                         // an entry without its task
      "Velmora worksheet 2\n",                                   // a later form
      header + "address file:///x.html\n",                       // not a web address
      header + entry + "address https://s.example/\n",           // the address after the entries
      header + "title T\nstate anode=Cu\ntask A\n",              // fields out of order
      header + "state anode=Cu&voltage=999\ntitle T\ntask A\n",  // a state that does not read
      header + "state voltage=30&anode=Cu\ntitle T\ntask A\n",   // not as the program writes it
      header + "state anode=Cu\ntitle T\\\ntask A\n",            // a backslash at the end
      header + "state anode=Cu\ntitle T\\x\ntask A\n",           // an unknown escape
      header + "state anode=Cu\ntitle \x01\ntask A\n",           // a control character
      header + "state anode=Cu\ntitle \xE2\x82\ntask A\n",       // broken UTF-8
      header + "state anode=Cu\ntitle T \ntask A\n",             // not as the dialog keeps it
      header + "colour red\n",                                   // an unknown field
      header + "state\n",                                        // no value
  };
  for (const std::string& text : cases) EXPECT_FALSE(ParseWorksheetText(text, Language::German).Ok()) << text;
  std::string full = header;
  // Runs to the limit inclusive, which gives one entry too many.
  for (std::size_t i = 0; i <= kMostWorksheetEntries; ++i) full += entry;
  EXPECT_FALSE(ParseWorksheetText(full, Language::German).Ok());
  // The padding alone is as long as the limit, so the header puts the text over it.
  EXPECT_FALSE(ParseWorksheetText(header + std::string(kMostWorksheetTextLength, ' '), Language::German).Ok());
}

TEST(WorksheetTest, PrintsABlockPerStateWithItsDiagramLinkQrCodeAndAnswerSpace) {
  for (const Language language : {Language::German, Language::English}) {
    const Worksheet worksheet = ThreeStates();
    // Differs on purpose from the worksheet's own address: the links have to use the one passed
    // in.
    const std::string address = "https://schule.example/velmora.html";
    const Document document = WorksheetDocument(worksheet, address, language);
    EXPECT_EQ(document.language, language);
    ASSERT_EQ(document.pictures.size(), 3u);
    const PixelGrid grid = DiagramGrid(2);
    std::vector<std::string> headings, qrCodes, texts;
    int answers = 0, breaks = 0;
    for (const Block& block : document.blocks) {
      // Only level 2 headings are collected, those that carry the number and title of an entry.
      if (const auto* h = std::get_if<Heading>(&block); h != nullptr && h->level == 2) headings.push_back(h->text);
      if (const auto* q = std::get_if<QrCode>(&block)) {
        qrCodes.push_back(q->text);
        EXPECT_GE(q->sizeMm, 35);
      }
      if (const auto* p = std::get_if<Paragraph>(&block)) {
        for (const paper::Run& run : p->runs) texts.push_back(run.text);
      }
      // Adds 1 for each answer space with at least one line, so the sum counts blocks, not lines.
      if (const auto* a = std::get_if<AnswerSpace>(&block)) answers += a->lines > 0;
      if (const auto* p = std::get_if<Picture>(&block)) {
        // The key is an index into the pictures; at() throws for one that points past them.
        EXPECT_EQ(document.pictures.at(p->key).width, grid.Width());
        EXPECT_EQ(document.pictures.at(p->key).height, grid.Height());
      }
      breaks += std::holds_alternative<PageBreak>(block);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"1. Kupfer bei 30 kV", "2. Wolfram mit Filter", "3. Der Anfang"}));
    // The third code is the bare address, since its state is empty.
    EXPECT_EQ(qrCodes, (std::vector<std::string>{address + "#anode=Cu&voltage=30",
                                                 address + "#anode=W&voltage=50&filter=on&material=Zr", address}));
    EXPECT_EQ(answers, 3);
    // Three entries give two breaks, one fewer than the blocks.
    EXPECT_EQ(breaks, 2);
    // The task's lines a paragraph each; the link written out beside its code.
    const auto has = [&texts](const std::string& text) { return std::ranges::find(texts, text) != texts.end(); };
    // The search compares whole runs, so it finds this second line of the task only if it was
    // split from the first.
    EXPECT_TRUE(has("Welche ist K-alpha?"));
    EXPECT_TRUE(has("Link: " + address + "#anode=Cu&voltage=30"));
    // The copper and the molybdenum diagrams differ: each state drawn.
    EXPECT_NE(document.pictures[0].rgba, document.pictures[1].rgba);
  }
  EXPECT_EQ(WorksheetDocument(ThreeStates(), "", Language::English).title, "Worksheet: X-ray spectra");
}

}  // namespace worksheet_test
}  // namespace velmora::paper
