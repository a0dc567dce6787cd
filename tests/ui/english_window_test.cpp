// The window under an English locale (LANG=en_US.UTF-8, as ctest sets it
// for this suite): every caption, hint and menu entry in English (the
// readout's decimal point: readout_window_test.cpp under en_US), and lang=de
// in a state text or --lang de back to German.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "form/command_line.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/start_up.h"

namespace velmora {
namespace {

class EnglishWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(EnvironmentLanguage(), Language::English) << "run under LANG=en_US.UTF-8";
    ChooseProgramLanguage(EnvironmentLanguage());
  }
  void TearDown() override { ChooseProgramLanguage(EnvironmentLanguage()); }
};

TEST_F(EnglishWindowTest, TheWindowSpeaksEnglish) {
  TForm1 form;
  EXPECT_EQ(form.Label11->Caption(), " X-ray tube ");
  EXPECT_EQ(form.Label6->Caption(), "Tube voltage (kV)");
  EXPECT_EQ(form.Label1->Caption(), "Anode material");
  EXPECT_EQ(form.RadioButton20->text(), "Tungsten (Z=74)");
  EXPECT_EQ(form.Label2->Caption(), " Crystal ");
  EXPECT_EQ(form.Label3->Caption(), "(d = 201.4 pm)");
  EXPECT_EQ(form.Label12->Caption(), " Apply filter ");
  EXPECT_EQ(form.RadioButton9->toolTip(), "Hardens the radiation");
  EXPECT_EQ(form.Button1->text(), "Copy diagram");
  EXPECT_EQ(form.Button5->text(), "Data");

  form.OpenDiagramMenu(QPoint(100, 100));
  ASSERT_NE(form.DiagramMenu(), nullptr);
  QStringList captions;
  for (QAction* action : form.DiagramMenu()->actions()) captions << action->text();
  EXPECT_EQ(captions, (QStringList{"Copy diagram", "Save diagram …", "Save values …", "Copy settings", "High contrast",
                                   "Measuring station …"}));
  form.DiagramMenu()->close();
}

TEST_F(EnglishWindowTest, LangInTheStateTextOrOnTheCommandLineChoosesTheLanguage) {
  struct Case {
    std::vector<std::string> args;
    Language language;
  };
  const Case cases[] = {{{"--state", "lang=de"}, Language::German},
                        {{"--lang", "de"}, Language::German},
                        {{"--state", "lang=de", "--lang", "en"}, Language::English},
                        {{"--state", "anode=Cu"}, Language::English}};
  for (const Case& c : cases) {
    const auto command = form::ParseDesktopCommandLine(c.args, EnvironmentLanguage());
    const auto& start = std::get<form::DesktopStart>(command);
    ASSERT_TRUE(start.problem.empty()) << start.problem;
    ChooseProgramLanguage(start.language.value_or(start.settings.language.value_or(EnvironmentLanguage())));
    TForm1 form;
    ApplyStart(form, start, stderr);
    const bool german = c.language == Language::German;
    EXPECT_EQ(form.Label6->Caption(), german ? "Anodenspannung (KV)" : "Tube voltage (kV)") << c.args[0];
    // The language is part of the state where it is not the system's.
    EXPECT_EQ(form.StateShown().language, german ? std::optional(Language::German) : std::nullopt);
  }
}

}  // namespace
}  // namespace velmora
