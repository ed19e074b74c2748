#pragma once
// The environment editor's section of the Cancel snapshot.

namespace kestrin {

struct PrevValuesEnv {};

}  // namespace kestrin
