// The window started as the command line says: in the state given, looking
// as the window that clicks reach; with what was not understood on standard
// error and, after the first diagram, in a message box over the start state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "form/bindings.h"
#include "form/command_line.h"
#include "form_recorder.h"
#include "settings/state_text.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::FormRecorder;
using test::WaitUntil;

form::DesktopStart StartOf(std::vector<std::string> args) {
  return std::get<form::DesktopStart>(form::ParseDesktopCommandLine(args));
}

// What ApplyStart writes to standard error.
std::string ErrorLines(TForm1& form, const form::DesktopStart& start) {
  std::FILE* err = std::tmpfile();
  ApplyStart(form, start, err);
  std::rewind(err);
  std::string text;
  for (int c; (c = std::fgetc(err)) != EOF;) text += static_cast<char>(c);
  std::fclose(err);
  return text;
}

void Activate(TForm1& form, FormRecorder& recorder) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
}

TEST(StartStateTest, ACommandLineNotUnderstoodOpensTheStartStateAndSaysWhatOnce) {
  // An unknown option, and each kind of state text that is refused.
  const std::vector<std::vector<std::string>> commandLines = {{"--bogus"},
                                                              {"--state", "foo=1"},
                                                              {"--state", "anode=W&anode=Mo"},
                                                              {"--voltage", "35.05"},
                                                              {"--state", "thickness=0.0123"},
                                                              {"velmora.html#anode=W&&voltage=30"},
                                                              {"--state", "anode=W;voltage=30"},
                                                              {"--state", "anode=%57"},
                                                              {"--state", std::string(100000, 'a')}};
  for (const auto& args : commandLines) {
    SCOPED_TRACE(args[0]);
    FormRecorder recorder;
    TForm1 form(&recorder);
    const form::DesktopStart start = StartOf(args);
    ASSERT_FALSE(start.problem.empty());
    EXPECT_EQ(ErrorLines(form, start), "velmora: " + start.problem + "\n");
    EXPECT_EQ(form.ReadControlState(), ControlState{});
    EXPECT_EQ(form.findChild<QMessageBox*>(), nullptr) << "not before the window is active";
    Activate(form, recorder);
    ASSERT_TRUE(WaitUntil([&] { return form.findChild<QMessageBox*>(QStringLiteral("StartMessage")) != nullptr; }));
    const QMessageBox* box = form.findChild<QMessageBox*>(QStringLiteral("StartMessage"));
    EXPECT_EQ(box->text().toStdString(), start.problem);
    EXPECT_EQ(recorder.sweeps, std::vector<ControlState>{ControlState{}}) << "the start state's diagram, once";
  }
}

TEST(StartStateTest, TheStartedWindowLooksAsTheWindowThatClicksReach) {
  const char* text = "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both&axis=energy&scale=2";
  FormRecorder startedRecorder, clickedRecorder;
  TForm1 started(&startedRecorder), clicked(&clickedRecorder);
  const form::DesktopStart start = StartOf({"--state", text});
  EXPECT_EQ(ErrorLines(started, start), "");
  startedRecorder.Clear();
  // Each window is grabbed while it is the active one, as the focus shows
  // in the active window only.
  for (TForm1* form : {&started, &clicked}) form->resize(1100, 760);
  Activate(started, startedRecorder);
  EXPECT_EQ(startedRecorder.sweeps, std::vector<ControlState>{start.settings.controls}) << "its first diagram";
  const QImage startedLooks = started.ClientSurface()->grab().toImage();
  Activate(clicked, clickedRecorder);
  form::Form& f = clicked.Behaviour();
  for (form::Control c : {form::Control::RadioButton2, form::Control::CheckBox1, form::Control::RadioButton11,
                          form::Control::RadioButton16, form::Control::RadioButton24}) {
    f.Click(c);
  }
  f.SetPosition(form::Control::ScrollBar1, 300);
  f.SetPosition(form::Control::ScrollBar4, 20);
  f.PressArrow(form::Control::UpDown1, form::Arrow::Right);
  ASSERT_EQ(clicked.ReadControlState(), started.ReadControlState());
  QApplication::processEvents();
  EXPECT_EQ(test::DifferingPixels(startedLooks, clicked.ClientSurface()->grab().toImage()), 0);
}

}  // namespace
}  // namespace velmora
