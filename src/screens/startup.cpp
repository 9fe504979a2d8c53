/*
 * Ties each screen identifier to a function that builds that screen, handing it the shared quiz
 * state and just the services it uses. The constructor only registers these functions with the
 * cycle; start() then shows the title screen and afterwards announces the four designs.
 */
#include "screens/startup.h"

#include <memory>

#include "quiz/quiz_screen.h"
#include "screens/help_screen.h"
#include "screens/results_screen.h"
#include "screens/title_screen.h"

namespace screens {

ProgramLogic::ProgramLogic(quiz::Module1& state, ui::WindowSystem& windows,
                           ui::ProgramEnd& programEnd, Services services)
    : state_(state), services_(services), cycle_(windows, services.dialogs, programEnd) {
  // The function keeps this and reads the members when it is called, so the ProgramLogic object
  // must stay at its address for as long as the cycle may build screens.
  cycle_.define(ui::ScreenId::Form1, [this](ui::ScreenCycle& cycle) {
    return std::make_unique<Form1>(cycle, state_, services_.dialogs);
  });
  cycle_.define(ui::ScreenId::Form2,
                [](ui::ScreenCycle& cycle) { return std::make_unique<Form2>(cycle); });
  cycle_.define(ui::ScreenId::Form5, [this](ui::ScreenCycle& cycle) {
    return std::make_unique<Form5>(cycle, state_, services_.clock);
  });
  cycle_.define(ui::ScreenId::Form4, [this](ui::ScreenCycle& cycle) {
    return std::make_unique<quiz::Form4>(
        cycle, state_, quiz::Form4::Services{services_.clock, services_.random, services_.files});
  });
}

void ProgramLogic::start() {
  cycle_.show(ui::ScreenId::Form1);
  // Every screen is shown again and again; the quiz screen comes first, since
  // it is the one that follows the title screen.
  for (const ui::ScreenDesign* design : {&quiz::Form4::designTable(), &Form2::designTable(),
                                         &Form5::designTable(), &Form1::designTable()}) {
    cycle_.expect(*design);
  }
}

}  // namespace screens
