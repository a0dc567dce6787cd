// The desktop program's command line: the export tool's control options,
// --state, a link's fragment; what is not understood opens the start state
// with one German line.

#include "form/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora::form {
namespace {

DesktopStart Start(std::vector<std::string> args) {
  const DesktopCommand command = ParseDesktopCommandLine(args);
  EXPECT_TRUE(std::holds_alternative<DesktopStart>(command));
  return std::holds_alternative<DesktopStart>(command) ? std::get<DesktopStart>(command) : DesktopStart{};
}

TEST(DesktopCommandLine, OptionsStateTextsAndLinksSetTheStartState) {
  ControlState copper;
  copper.anode = Anode::Copper;
  copper.voltagePosition = 300;
  const std::vector<std::vector<std::string>> ways = {
      {"--anode", "Cu", "--voltage", "30"},
      {"--state", "anode=Cu&voltage=30"},
      {"--state=voltage=30&anode=Cu"},
      {"https://schule.example/physik/velmora.html#anode=Cu&voltage=30"},
      {"/home/lehrer/velmora.html#anode=Cu&voltage=30"},
      {"--voltage", "40", "file:///media/stick/velmora.html#anode=Cu&voltage=30"},  // the later wins
  };
  for (const auto& args : ways) {
    const DesktopStart start = Start(args);
    EXPECT_EQ(start.problem, "") << args[0];
    EXPECT_EQ(start.settings.controls, copper) << args[0];
  }
  EXPECT_EQ(Start({}).settings.controls, ControlState{});
  EXPECT_EQ(Start({"velmora.html"}).settings.controls, ControlState{}) << "a link without a fragment";
}

TEST(DesktopCommandLine, WhatIsNotUnderstoodOpensTheStartStateWithOneGermanLine) {
  struct Case {
    std::vector<std::string> args;
    const char* mustMention;
  };
  const Case cases[] = {
      {{"--bogus"}, "Die Option »--bogus« kennt Velmora nicht"},
      {{"-x"}, "»-x«"},
      {{"--anode", "Cu", "--anode", "W"}, "»--anode« steht zweimal da"},
      {{"--voltage", "35.05"}, "»--voltage 35.05« nicht verstanden"},
      {{"--state", "anode=Au"}, "»anode=Au« nicht verstanden"},
      {{"velmora.html#anode=W&&voltage=30"}, "leeres Paar"},
      {{"--anode", "W", "velmora.html#voltage=200"}, "»voltage=200«"},
  };
  for (const Case& c : cases) {
    const DesktopStart start = Start(c.args);
    EXPECT_NE(start.problem.find(c.mustMention), std::string::npos) << start.problem;
    EXPECT_EQ(start.problem.find('\n'), std::string::npos);
    EXPECT_EQ(start.settings.controls, ControlState{}) << c.mustMention;
  }
}

// The view's options take their value after a space or "=", like the
// control options, and win over the state text's pairs of the same name.
TEST(DesktopCommandLine, LangAndContrastTakeTheirValueAfterASpaceOrAnEqualsSign) {
  struct Case {
    std::vector<std::string> args;
    std::optional<Language> language;
    std::optional<Contrast> contrast;
  };
  const Case cases[] = {
      {{"--lang", "en"}, Language::English, std::nullopt},
      {{"--lang=en"}, Language::English, std::nullopt},
      {{"--lang=de", "--anode", "Cu"}, Language::German, std::nullopt},
      {{"--contrast", "high"}, std::nullopt, Contrast::High},
      {{"--contrast=high", "--lang=en"}, Language::English, Contrast::High},
      {{"--state", "contrast=high", "--contrast=normal"}, std::nullopt, Contrast::Normal},
  };
  for (const Case& c : cases) {
    const DesktopStart start = Start(c.args);
    EXPECT_EQ(start.problem, "") << c.args[0];
    EXPECT_EQ(start.language, c.language) << c.args[0];
    EXPECT_EQ(start.contrast, c.contrast) << c.args[0];
  }
  EXPECT_EQ(Start({"--state", "contrast=high"}).settings.contrast, Contrast::High);
  EXPECT_EQ(Start({"--lang=en", "--anode", "Cu"}).settings.controls.anode, Anode::Copper);

  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {{"--lang=fr"}, "Die Option »--lang« nimmt de oder en, nicht »fr«."},
      {{"--lang="}, "Die Option »--lang« nimmt de oder en, nicht »«."},
      {{"--lang"}, "Die Option »--lang« nimmt de oder en, nicht »«."},
      {{"--contrast", "low"}, "Die Option »--contrast« nimmt normal oder high, nicht »low«."},
      {{"--contrast"}, "Die Option »--contrast« nimmt normal oder high, nicht »«."},
      {{"--language=en"}, "Die Option »--language=en« kennt Velmora nicht"},
  };
  for (const auto& [args, line] : refused) {
    const DesktopStart start = Start(args);
    EXPECT_NE(start.problem.find(line), std::string::npos) << start.problem;
    EXPECT_EQ(start.settings, StateSettings{}) << args[0];
  }
  // Said in the language asked for, where it is understood.
  EXPECT_EQ(Start({"--lang=en", "--contrast=low"}).problem,
            "The option \"--contrast\" takes normal or high, not \"low\".");
}

// --zoom takes the four zooms of the window, after a space or "=", the last
// one winning; none given leaves the remembered one to hold.
TEST(DesktopCommandLine, ZoomTakesTheWindowsFourZooms) {
  EXPECT_EQ(Start({}).zoom, std::nullopt);
  EXPECT_EQ(Start({"--zoom", "200"}).zoom, 200);
  EXPECT_EQ(Start({"--zoom=125", "--anode", "Cu"}).zoom, 125);
  EXPECT_EQ(Start({"--zoom", "150", "--zoom=100"}).zoom, 100);
  EXPECT_EQ(Start({"--zoom", "150", "--anode", "Cu"}).settings.controls.anode, Anode::Copper);
  for (const char* word : {"175", "2", "200%", "", "0200"}) {
    const DesktopStart start = Start({std::string("--zoom=") + word});
    EXPECT_EQ(start.problem, std::string("Die Option »--zoom« nimmt 100, 125, 150 oder 200, nicht »") + word + "«.");
    EXPECT_EQ(start.zoom, std::nullopt);
  }
  EXPECT_EQ(Start({"--zoom"}).problem, "Die Option »--zoom« nimmt 100, 125, 150 oder 200, nicht »«.");
  EXPECT_EQ(Start({"--lang=en", "--zoom=3"}).problem, "The option \"--zoom\" takes 100, 125, 150 or 200, not \"3\".");
  EXPECT_NE(DesktopUsage().find("--zoom 100|125|150|200"), std::string::npos);
}

// --import takes its file whole (a "#" may be part of a real file's
// name) and a report page's .txt after it; a bare argument stays a link.
TEST(DesktopCommandLine, ImportTakesItsFilesAndABareArgumentStaysALink) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> files;
    Anode anode;
  };
  const Case cases[] = {
      {{"--import", "LiF.xry"}, {"LiF.xry"}, Anode::Molybdenum},
      {{"--import", "LiF_K_a.htm", "LiF_K_a.TXT"}, {"LiF_K_a.htm", "LiF_K_a.TXT"}, Anode::Molybdenum},
      {{"--import", "Messung #3.csv", "--anode", "Cu"}, {"Messung #3.csv"}, Anode::Copper},
      {{"--import", "a.xry", "velmora.html#anode=Cu"}, {"a.xry"}, Anode::Copper},
      {{"Messung #anode=Cu"}, {}, Anode::Copper},
  };
  for (const Case& c : cases) {
    const DesktopStart start = Start(c.args);
    EXPECT_EQ(start.problem, "") << c.args[0];
    EXPECT_EQ(start.importFiles, c.files) << c.args.back();
    EXPECT_EQ(start.settings.controls.anode, c.anode) << c.args.back();
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--import"}, {"--import", "--anode", "Cu"}}) {
    const DesktopStart start = Start(args);
    EXPECT_EQ(start.problem, "Die Option »--import« braucht den Namen einer Messdatei.");
    EXPECT_TRUE(start.importFiles.empty());
  }
}

TEST(DesktopCommandLine, HelpWinsAndListsTheOptions) {
  EXPECT_TRUE(std::holds_alternative<ShowDesktopHelp>(ParseDesktopCommandLine({"--bogus", "--help"})));
  EXPECT_TRUE(std::holds_alternative<ShowDesktopHelp>(ParseDesktopCommandLine({"-h"})));
  const std::string usage = DesktopUsage();
  for (const char* option : {"--state", "--anode", "--voltage", "--x10", "--alu2", "--scale", "--lang=de|en",
                             "--contrast", "--import", "LINK"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace velmora::form
