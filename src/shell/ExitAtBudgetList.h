#pragma once

class QApplication;

namespace fenmoor {

// For the start-up benchmark (bench/StartBench.cpp), which times the whole program from its start
// to the budget list on screen: when the environment variable FENMOOR_EXIT_AT_BUDGET_LIST is set
// (to anything), the program ends at once, with exit code 0 and nothing saved, as soon as the
// budget list has painted. Without it nothing changes; users never set it.
void exitAtBudgetListWhenAsked(QApplication& app);

} // namespace fenmoor
