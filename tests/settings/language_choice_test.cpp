// Which language the program speaks: from the environment as gettext reads
// it, from the browser's list of languages, from --lang and lang=; and the
// catalogue's texts in that language.

#include "text/language_choice.h"

#include <gtest/gtest.h>

#include "settings/state_text.h"
#include "text/text_catalogue.h"

namespace velmora {
namespace {

constexpr Language kDe = Language::German;
constexpr Language kEn = Language::English;

TEST(LanguageChoice, TheEnvironmentChoosesAsGettextDoes) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    Language expected;
  };
  const Case cases[] = {
      {"", "", "", "", kDe},                        // nothing set: the C locale
      {"", "", "", "C.UTF-8", kDe},                 // minimal systems
      {"", "POSIX", "", "en_US.UTF-8", kDe},        // LC_ALL wins over LANG
      {"", "", "", "de_AT.UTF-8", kDe},             //
      {"", "", "", "en_US.UTF-8", kEn},             //
      {"", "", "", "fr_FR.UTF-8", kEn},             // any other language: English
      {"", "", "de_DE.UTF-8", "en_GB.UTF-8", kDe},  // LC_MESSAGES before LANG
      {"", "en_GB.UTF-8", "de_DE.UTF-8", "", kEn},  // LC_ALL before LC_MESSAGES
      {"de:en", "", "", "en_US.UTF-8", kDe},        // LANGUAGE's first entry
      {"en_GB:de", "", "", "de_DE.UTF-8", kEn},     //
      {"en", "", "", "C.UTF-8", kDe},               // ignored under the C locale
      {"", "", "", "deu", kEn},                     // not a German locale name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
        << c.language << " | " << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
  }
}

TEST(LanguageChoice, TheBrowsersFirstLanguageChooses) {
  EXPECT_EQ(LanguageOfTags("de-DE,de,en"), kDe);
  EXPECT_EQ(LanguageOfTags("de"), kDe);
  EXPECT_EQ(LanguageOfTags("en-US,de"), kEn);
  EXPECT_EQ(LanguageOfTags("fr"), kEn);
  EXPECT_EQ(LanguageOfTags("C"), kEn);  // WebKitGTK under the C locale
  EXPECT_EQ(LanguageOfTags(""), kDe);
}

TEST(LanguageChoice, LangInTheStateTextIsAViewSettingPrintedWhereGiven) {
  EXPECT_EQ(LanguageInStateText("anode=Cu&lang=en"), kEn);
  EXPECT_EQ(LanguageInStateText("lang=de&bogus=1"), std::nullopt);  // a text that does not split
  EXPECT_EQ(LanguageInStateText("anode=Cu"), std::nullopt);
  const Result<StateSettings> read = ParseStateText("anode=Cu&lang=en", kDe);
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(read.Value().language, kEn);
  EXPECT_EQ(PrintStateText(read.Value()), "anode=Cu&lang=en");
  const Result<StateSettings> refused = ParseStateText("lang=fr", kDe);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(), "Einstellung »lang=fr« nicht verstanden – die Sprache ist de oder en.");
  EXPECT_EQ(ParseStateText("lang=fr", kEn).Error(), "'lang=fr': the language is de or en");
}

TEST(TextCatalogue, GermanIsTheMsgidEnglishItsTranslation) {
  EXPECT_EQ(Text(kDe, "Diagramm kopieren"), "Diagramm kopieren");
  EXPECT_EQ(Text(kEn, "Diagramm kopieren"), "Copy diagram");
  EXPECT_EQ(Text(kEn, "Anodenspannung (KV)"), "Tube voltage (kV)");
  EXPECT_TRUE(IsTranslated(kEn, "Röhrenstrom"));
  EXPECT_FALSE(IsTranslated(kEn, "kein Eintrag"));
  EXPECT_EQ(Text(kEn, "kein Eintrag"), "kein Eintrag");
}

// One German refusal, two English sentences: the context (msgctxt) of the
// entry chooses, and the German text alone finds neither.
TEST(TextCatalogue, AContextChoosesAmongTheTranslationsOfOneGermanText) {
  constexpr std::string_view kGerman = "Einstellung {0} nicht verstanden – {4}: {5}.";
  EXPECT_EQ(Text(kDe, MsgIn("state text", kGerman)), kGerman);
  EXPECT_EQ(Text(kDe, MsgIn("command-line option", kGerman)), kGerman);
  EXPECT_EQ(Text(kEn, MsgIn("state text", kGerman)), "{0}: {2} accepts {5}");
  EXPECT_EQ(Text(kEn, MsgIn("command-line option", kGerman)), "{2} accepts {5}, not {3}");
  EXPECT_EQ(Text(kEn, kGerman), kGerman);
  EXPECT_EQ(Text(kEn, MsgIn("no such use", "Diagramm kopieren")), "Diagramm kopieren");
}

}  // namespace
}  // namespace velmora
