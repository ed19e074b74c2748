#pragma once
// The environment editor's section of the Cancel snapshot: the name and every
// value the editor shows, numbers kept as singles. Element 0 of every array is
// unused; the elements named below are the ones in use.

#include <array>
#include <string>

namespace kestrin {

struct EnvironmentSnapshot {
  std::string EnvName;
  std::array<float, 5> Area{};   // 1 air, 2 water
  std::array<float, 5> Depth{};  // 1..4
  // 1..5 the five density boxes; 6 the air-vapour label, 7 the water label.
  std::array<float, 8> Density{};
  std::array<float, 9> VolFract{};  // 1..8, in box order
  float OrgCarbSoil = 0;
  float OrgCarbSed = 0;
  float OrgCarbSusSed = 0;
  float Lipid = 0;
  std::array<float, 5> ResTime{};    // 1 air, 2 water, 4 sediment burial
  std::array<float, 13> TransVel{};  // 1..12
  float Scavenging = 0;
};

}  // namespace kestrin
