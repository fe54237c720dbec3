#pragma once
// A test that plays the real game through the driver harness: script lines in, answers out,
// with queued draws so that every outcome is exact. Records go back to their process-start
// values after each test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "core/records.h"
#include "flow/main_screen.h"

namespace murk {

class GameTest : public ::testing::Test {
 protected:
  // Runs script lines and returns what they print; any failure fails the test.
  std::string run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(driver().run_script(in, out, err), 0) << err.str() << "in:\n" << script;
    return out.str();
  }
  // The error a script ends with, or empty when it runs through.
  std::string failure(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    driver().run_script(in, out, err);
    return err.str();
  }
  // A script line and what it prints, without the last line's newline: "" for a line that
  // prints nothing, "a\nb" for one that prints two lines.
  struct Answer {
    std::string line;
    std::string expected;
  };
  // Runs the lines in turn, each checked on its own, so that a failure names its line.
  void expect_answers(std::initializer_list<Answer> answers) {
    for (const Answer& answer : answers) {
      std::string printed = run(answer.line);
      if (!printed.empty() && printed.back() == '\n') printed.pop_back();
      EXPECT_EQ(printed, answer.expected) << "printed by: " << answer.line;
    }
  }
  std::string text(const std::string& path) { return run("text " + path); }
  std::string get(const std::string& field) { return run("get " + field); }
  void TearDown() override { reset_records(); }
  // A fresh game from process start, for the next case of a table.
  void restart() {
    driver_.reset();
    reset_records();
    driver_ = std::make_unique<Driver>();
  }

  // Past the opening banner, on the offers of level 1.
  void pass_opening() { run("advance 3.5"); }
  // A fight against `enemy` set up through the stage, the enemy come in and idle.
  void start_fight(const std::string& enemy) {
    pass_opening();
    run("set Enemy.current " + enemy + "\ncall Main.show_room ENEMY\nadvance 1");
    run("sounds");
  }
  Main& game() { return driver_->main(); }
  Driver& driver() { return *driver_; }

 private:
  std::unique_ptr<Driver> driver_ = std::make_unique<Driver>();
};

}  // namespace murk
