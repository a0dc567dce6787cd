// The window under an English locale (LANG=en_US.UTF-8, as ctest sets it
// for this suite): every caption, hint and menu entry in English (the
// readout's decimal point: readout_window_test.cpp under en_US), and lang=de
// in a state text or --lang de back to German; the diagram with the English
// axis titles.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include <QLabel>
#include "engine/spectrum.h"
#include "form/command_line.h"
#include "render/background_pictures.h"
#include "render/diagram.h"
#include "tests/ui/form_recorder.h"
#include "tests/ui/ui_test_support.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/qt_translations.h"
#include "ui/start_up.h"
#include "ui/station_window.h"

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
  EXPECT_EQ(captions, (QStringList{"Copy diagram", "Save diagram …", "Save diagram at double size …", "Save values …",
                                   "Copy settings", "High contrast", "Zoom", "Add to worksheet …", "Worksheet …",
                                   "Measuring station …"}));
  // The zoom's submenu: the four zooms, the one in effect checked.
  QMenu* zooms = form.DiagramMenu()->findChild<QMenu*>(QStringLiteral("zoom"));
  ASSERT_NE(zooms, nullptr);
  QStringList zoomCaptions;
  QStringList checked;
  for (QAction* action : zooms->actions()) {
    zoomCaptions << action->text();
    if (action->isChecked()) checked << action->text();
  }
  EXPECT_EQ(zoomCaptions, (QStringList{"100 %", "125 %", "150 %", "200 %"}));
  EXPECT_EQ(checked, QStringList{"100 %"});
  form.DiagramMenu()->close();
}

TEST_F(EnglishWindowTest, TheDiagramAndTheAxisPicturesCarryTheEnglishTitles) {
  test::FormRecorder recorder;
  TForm1 form(&recorder);
  form.show();
  ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
  const ControlState state = form.ReadControlState();
  DiagramBitmap english;
  ComposeDiagram(state, ComputeSpectrum(state), english, Language::English);
  DiagramBitmap german;
  ComposeDiagram(state, ComputeSpectrum(state), german, Language::German);
  ASSERT_FALSE(english == german);
  EXPECT_TRUE(form.Diagram() == english);
  EXPECT_EQ(test::DifferingPixels(form.PaintBox1->grab().toImage(), ViewOf(english)), 0);
  // The angle axis's picture beneath the paint box.
  EXPECT_EQ(test::DifferingPixels(form.Widget(form::Control::Image1)->grab().toImage(),
                                  ViewOf(BackgroundPicture(AxisMode::Angle, Language::English))),
            0);
}

TEST_F(EnglishWindowTest, TheOverlaysShowTheEnglishPages) {
  TForm1 form;
  form.Behaviour().Click(form::Control::Button5);
  struct Case {
    form::Control picture;
    const char* english;
    const char* german;
  };
  const Case cases[] = {{form::Control::Image5, "Copper (Cu)", "Kupfer (Cu)"},
                        {form::Control::Image2, "Notes:", "Anmerkungen:"}};
  for (const Case& c : cases) {
    QString shown;
    for (const QLabel* label : form.Widget(c.picture)->findChildren<QLabel*>()) shown += label->text() + u'\n';
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.english))) << c.english;
    EXPECT_FALSE(shown.contains(QString::fromUtf8(c.german))) << c.german;
  }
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
    EXPECT_TRUE(form.Diagram() == BackgroundPicture(AxisMode::Angle, c.language)) << c.args[0];
    // The language is part of the state where it is not the system's.
    EXPECT_EQ(form.StateShown().language, german ? std::optional(Language::German) : std::nullopt);
  }
}

// The English Moseley result, longer than its box as the German: it
// scrolls to its last line, and the English program loads no Qt texts.
TEST_F(EnglishWindowTest, TheEvaluationsLongResultScrollsToItsLastLine) {
  QTemporaryDir folder;
  TForm1 form;
  form.SetStationFolder(folder.filePath(QStringLiteral("station")));
  form.OpenStation();
  test::MeasureMoseleyLines(form);
  form::Station& station = form.Station()->Behaviour();
  station.Click(form::Control::EvaluationButton);
  station.Click(form::Control::EvaluateMoseleyLines);
  Label* result = form.Station()->EvaluationResult;
  ASSERT_TRUE(result->Caption().contains(QStringLiteral("approximate"))) << result->Caption().toStdString();
  ASSERT_GT(result->TextHeight(), result->height());
  ASSERT_NE(result->VerticalBar(), nullptr);
  EXPECT_EQ(result->VerticalBar()->maximum() + result->height(), result->TextHeight());
  EXPECT_FALSE(InstallQtTranslations(Language::English)) << "Qt's own texts are English";
}

}  // namespace
}  // namespace velmora
