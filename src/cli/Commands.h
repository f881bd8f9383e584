#pragma once

#include "cli/Arguments.h"
#include "cli/CliContext.h"
#include "engine/BalanceSummary.h"

namespace fenmoor::cli {

// The commands of the table (CommandTable.cpp) that run in the program, each returning the
// program's exit code. Those that paint are in the reports module (ReportCommands.cpp).
int runInit(CliContext& cli, const Arguments& args);
int runBudgetAdd(CliContext& cli, const Arguments& args);
int runBudgetList(CliContext& cli, const Arguments& args);
int runBudgetEdit(CliContext& cli, const Arguments& args);
int runBudgetDelete(CliContext& cli, const Arguments& args);
int runBudgetPassword(CliContext& cli, const Arguments& args);
int runItemAdd(CliContext& cli, const Arguments& args);
int runItemEdit(CliContext& cli, const Arguments& args);
int runItemDelete(CliContext& cli, const Arguments& args);
int runItemList(CliContext& cli, const Arguments& args);
int runOccurrenceChange(CliContext& cli, const Arguments& args);
int runOccurrenceSkip(CliContext& cli, const Arguments& args);
int runOccurrenceRestore(CliContext& cli, const Arguments& args);
int runOccurrenceList(CliContext& cli, const Arguments& args);
int runLedger(CliContext& cli, const Arguments& args);
int runSummary(CliContext& cli, const Arguments& args);

// The balance of the budget --budget names, for the summary and the chart.
BudgetBalance balanceOf(CliContext& cli, const Arguments& args);
int runUpdate(CliContext& cli, const Arguments& args);
int runSaveAs(CliContext& cli, const Arguments& args);
int runBackup(CliContext& cli, const Arguments& args);
int runRestore(CliContext& cli, const Arguments& args);
int runCompletion(CliContext& cli, const Arguments& args);

} // namespace fenmoor::cli
