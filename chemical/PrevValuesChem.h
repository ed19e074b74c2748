#pragma once
// The chemical editor's section of the Cancel snapshot.

namespace kestrin {

struct PrevValuesChem {};

}  // namespace kestrin
