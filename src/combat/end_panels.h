#pragma once
#include "combat/run_summary.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/label.h"

namespace murk {

// The panel after a won fight, which also carries the final victory message of the game and,
// under it, the summary of the run.
class VictoryPanel : public Element {
 public:
  VictoryPanel();
  Label& title() { return *title_; }
  Label& loot_xp() { return *loot_xp_; }
  Button& continue_button() { return *continue_; }
  Button& quit_button() { return *quit_; }
  // Makes room for the run's summary under the message, and shows `tally` there.
  void show_run_summary(const RunTally& tally);

 private:
  ui::FrontPanel panel_;
  Label* title_;
  Label* loot_xp_;
  Button* continue_;
  Button* quit_;
  RunSummary* summary_;
};

// The panel of the character's death, with the summary of the run, which leads to a new run.
class DeathPanel : public Element {
 public:
  DeathPanel();
  Label& message() { return *message_; }
  Button& continue_button() { return *continue_; }
  void show_run_summary(const RunTally& tally) { summary_->show_tally(tally); }

 private:
  Label* message_;
  Button* continue_;
  RunSummary* summary_;
};

}  // namespace murk
