/*
 * Ignores one signal for the whole process; child programs inherit this across exec.
 */
#include "platform/ProcessSetUp.h"

#include <csignal>

namespace kestrin {

void PrepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kestrin
