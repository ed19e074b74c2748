/*
 * Lets code walk the plain structs of the state as data. kMembersOf holds one constant tuple per
 * group, and the tuple for SimulationState leads to the groups; MembersOf is the checked way to a
 * tuple and compares it with the struct at compile time. ForEachEntry turns a tuple into a row of
 * calls, and both the name lookups and the walks are built on it. ForEachStateField goes from
 * groups to members, and ForEachStateValue from there to single numbers and texts.
 */
#pragma once
// Every member of the state, by group and name, in one table: model-case
// prints the state from it and reads a case's inputs by it, the tests compare
// with it, and Compute checks from it that every shown value is finite. The
// names are those of model/SimulationState.h, which the case files use. A
// member added to a group there does not build until its group's table here
// names it, and neither does a member named twice.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

#include "model/SimulationState.h"

namespace kestrin {

// Whether model-case prints a member (and Compute checks it): the state's
// numbers and the names on show are printed; the identifier, the comments
// and the program's own texts are not.
enum class InOutput { Yes, No };

// One row of a table. The pointer carries the member's full type, so a visitor gets each member as
// declared; rows therefore differ in type, and a table is a tuple instead of an array. Name is not
// owned: the tables give it string literals.
template <class Group, class Value>
struct StateMember {
  const char* Name;
  Value Group::*Member;
  InOutput Output = InOutput::Yes;
};
// Takes both template arguments from the pointer, so a table entry spells neither; Output keeps
// its default, Yes.
template <class Group, class Value>
StateMember(const char*, Value Group::*) -> StateMember<Group, Value>;
template <class Group, class Value>
StateMember(const char*, Value Group::*, InOutput) -> StateMember<Group, Value>;

// A member named as it is declared.
#define KESTRIN_STATE_MEMBER(Group, name, ...) \
  StateMember { #name, &Group::name __VA_OPT__(, ) __VA_ARGS__ }

// The members of each group, in the order model-case prints them.
template <class Group>
inline constexpr auto kMembersOf = nullptr;

// KESTRIN_STATE_MEMBER(ChemPropData, HL) becomes StateMember{"HL", &ChemPropData::HL} with Value
// std::array<float, 8>: the name is made from the member's own identifier, so the two cannot drift
// apart, and an array is one entry. The order here may differ from the struct's, as the checks
// count entries and compare pointers.
template <>
inline constexpr auto kMembersOf<ChemPropData> = std::tuple{
    KESTRIN_STATE_MEMBER(ChemPropData, ChemType),  KESTRIN_STATE_MEMBER(ChemPropData, PropertyTemp),
    KESTRIN_STATE_MEMBER(ChemPropData, MW),        KESTRIN_STATE_MEMBER(ChemPropData, HL),
    KESTRIN_STATE_MEMBER(ChemPropData, S),         KESTRIN_STATE_MEMBER(ChemPropData, VP),
    KESTRIN_STATE_MEMBER(ChemPropData, LogKow),    KESTRIN_STATE_MEMBER(ChemPropData, MP),
    KESTRIN_STATE_MEMBER(ChemPropData, Kaw),       KESTRIN_STATE_MEMBER(ChemPropData, Ksoil_wat),
    KESTRIN_STATE_MEMBER(ChemPropData, Ksed_wat),  KESTRIN_STATE_MEMBER(ChemPropData, Kpart_wat),
    KESTRIN_STATE_MEMBER(ChemPropData, BCF_Fish),  KESTRIN_STATE_MEMBER(ChemPropData, Kaer_wat),
    KESTRIN_STATE_MEMBER(ChemPropData, KWat_air),  KESTRIN_STATE_MEMBER(ChemPropData, Ksoil_air),
    KESTRIN_STATE_MEMBER(ChemPropData, Ksed_air),  KESTRIN_STATE_MEMBER(ChemPropData, Kpart_air),
    KESTRIN_STATE_MEMBER(ChemPropData, KFish_air), KESTRIN_STATE_MEMBER(ChemPropData, Kaer_air),
};

template <>
inline constexpr auto kMembersOf<ChemParaData> = std::tuple{
    KESTRIN_STATE_MEMBER(ChemParaData, PropertyTemp_K),
    KESTRIN_STATE_MEMBER(ChemParaData, MP_K),
    KESTRIN_STATE_MEMBER(ChemParaData, FugRatio),
    KESTRIN_STATE_MEMBER(ChemParaData, SubcoolVP),
    KESTRIN_STATE_MEMBER(ChemParaData, S_mol),
    KESTRIN_STATE_MEMBER(ChemParaData, HenryConst),
    KESTRIN_STATE_MEMBER(ChemParaData, Kow),
    KESTRIN_STATE_MEMBER(ChemParaData, Koc),
    KESTRIN_STATE_MEMBER(ChemParaData, KFish_wat_T1),
    KESTRIN_STATE_MEMBER(ChemParaData, Ksoil_wat_dimless),
    KESTRIN_STATE_MEMBER(ChemParaData, Ksed_wat_dimless),
    KESTRIN_STATE_MEMBER(ChemParaData, Kpart_wat_dimless),
    KESTRIN_STATE_MEMBER(ChemParaData, KFish_wat_dimless),
    KESTRIN_STATE_MEMBER(ChemParaData, HL_d),
};

template <>
inline constexpr auto kMembersOf<EnvPropData> = std::tuple{
    KESTRIN_STATE_MEMBER(EnvPropData, Area),       KESTRIN_STATE_MEMBER(EnvPropData, Depth),
    KESTRIN_STATE_MEMBER(EnvPropData, Density),    KESTRIN_STATE_MEMBER(EnvPropData, VolFract),
    KESTRIN_STATE_MEMBER(EnvPropData, OrgCarb),    KESTRIN_STATE_MEMBER(EnvPropData, Lipid),
    KESTRIN_STATE_MEMBER(EnvPropData, AdvResTime), KESTRIN_STATE_MEMBER(EnvPropData, TransVel),
    KESTRIN_STATE_MEMBER(EnvPropData, Scavenging),
};

template <>
inline constexpr auto kMembersOf<EnvParaData> = std::tuple{
    KESTRIN_STATE_MEMBER(EnvParaData, Volume),      KESTRIN_STATE_MEMBER(EnvParaData, PhaseVolume),
    KESTRIN_STATE_MEMBER(EnvParaData, BulkDensity), KESTRIN_STATE_MEMBER(EnvParaData, AdvFlow),
    KESTRIN_STATE_MEMBER(EnvParaData, AdvFlowBulk), KESTRIN_STATE_MEMBER(EnvParaData, AdvResTime_d),
    KESTRIN_STATE_MEMBER(EnvParaData, TransVel_my),
};

template <>
inline constexpr auto kMembersOf<EmisData> = std::tuple{
    KESTRIN_STATE_MEMBER(EmisData, EmisRate),      KESTRIN_STATE_MEMBER(EmisData, AdvConc),
    KESTRIN_STATE_MEMBER(EmisData, EmisRate_mol),  KESTRIN_STATE_MEMBER(EmisData, TotEmis_kg),
    KESTRIN_STATE_MEMBER(EmisData, TotEmis_mol),   KESTRIN_STATE_MEMBER(EmisData, AdvConc_mol),
    KESTRIN_STATE_MEMBER(EmisData, AdvConc_kg),    KESTRIN_STATE_MEMBER(EmisData, InflowRate_mol),
    KESTRIN_STATE_MEMBER(EmisData, InflowRate_kg), KESTRIN_STATE_MEMBER(EmisData, TotInput_mol),
    KESTRIN_STATE_MEMBER(EmisData, TotInput_kg),
};

template <>
inline constexpr auto kMembersOf<ZValueData> = std::tuple{
    KESTRIN_STATE_MEMBER(ZValueData, Zphase),
    KESTRIN_STATE_MEMBER(ZValueData, Zbulk),
    KESTRIN_STATE_MEMBER(ZValueData, VZ),
};

template <>
inline constexpr auto kMembersOf<DValueData> = std::tuple{
    KESTRIN_STATE_MEMBER(DValueData, RateConst),         KESTRIN_STATE_MEMBER(DValueData, DReact),
    KESTRIN_STATE_MEMBER(DValueData, DReactBulk),        KESTRIN_STATE_MEMBER(DValueData, DAdv),
    KESTRIN_STATE_MEMBER(DValueData, DAdvBulk),          KESTRIN_STATE_MEMBER(DValueData, DAirWat_AirSide),
    KESTRIN_STATE_MEMBER(DValueData, DAirWat_WatSide),   KESTRIN_STATE_MEMBER(DValueData, DAirWat_Overall),
    KESTRIN_STATE_MEMBER(DValueData, DRainWat),          KESTRIN_STATE_MEMBER(DValueData, DRainSoil),
    KESTRIN_STATE_MEMBER(DValueData, DAerWat_Dry),       KESTRIN_STATE_MEMBER(DValueData, DAerWat_Wet),
    KESTRIN_STATE_MEMBER(DValueData, DAerWat_Total),     KESTRIN_STATE_MEMBER(DValueData, DAerSoil_Dry),
    KESTRIN_STATE_MEMBER(DValueData, DAerSoil_Wet),      KESTRIN_STATE_MEMBER(DValueData, DAerSoil_Total),
    KESTRIN_STATE_MEMBER(DValueData, DSoilAir_AirPhase), KESTRIN_STATE_MEMBER(DValueData, DSoilAir_WatPhase),
    KESTRIN_STATE_MEMBER(DValueData, DSoilAir_Boundary), KESTRIN_STATE_MEMBER(DValueData, DSoilAir_Overall),
    KESTRIN_STATE_MEMBER(DValueData, DWatSed_Diff),      KESTRIN_STATE_MEMBER(DValueData, DWatSed_Depos),
    KESTRIN_STATE_MEMBER(DValueData, DSedWat_Resusp),    KESTRIN_STATE_MEMBER(DValueData, DRunoff_Water),
    KESTRIN_STATE_MEMBER(DValueData, DRunoff_Solids),
};

// HTInter_d holds texts among arrays of numbers, so a visitor of this group needs to take
// std::string too.
template <>
inline constexpr auto kMembersOf<IntermediaData> = std::tuple{
    KESTRIN_STATE_MEMBER(IntermediaData, DInter),        KESTRIN_STATE_MEMBER(IntermediaData, EquivFlow),
    KESTRIN_STATE_MEMBER(IntermediaData, HTInter_h),     KESTRIN_STATE_MEMBER(IntermediaData, HTInter_d),
    KESTRIN_STATE_MEMBER(IntermediaData, TransRate_mol), KESTRIN_STATE_MEMBER(IntermediaData, TransRate_kg),
};

// Seven members share one array type and seven another, so an entry copied without changing its
// name is still a valid entry. If it stands in for a forgotten member, the count fits and only
// EachNamedOnce stops the build.
template <>
inline constexpr auto kMembersOf<FugConcAmountData> = std::tuple{
    KESTRIN_STATE_MEMBER(FugConcAmountData, Fug),
    KESTRIN_STATE_MEMBER(FugConcAmountData, FugPhase),
    KESTRIN_STATE_MEMBER(FugConcAmountData, Conc_mol),
    KESTRIN_STATE_MEMBER(FugConcAmountData, ConcPhase_mol),
    KESTRIN_STATE_MEMBER(FugConcAmountData, Conc_g),
    KESTRIN_STATE_MEMBER(FugConcAmountData, ConcPhase_g),
    KESTRIN_STATE_MEMBER(FugConcAmountData, Conc_ug),
    KESTRIN_STATE_MEMBER(FugConcAmountData, ConcPhase_ug),
    KESTRIN_STATE_MEMBER(FugConcAmountData, Amount_mol),
    KESTRIN_STATE_MEMBER(FugConcAmountData, AmountPhase_mol),
    KESTRIN_STATE_MEMBER(FugConcAmountData, Amount_kg),
    KESTRIN_STATE_MEMBER(FugConcAmountData, AmountPhase_kg),
    KESTRIN_STATE_MEMBER(FugConcAmountData, Amount_pct),
    KESTRIN_STATE_MEMBER(FugConcAmountData, AmountPhase_pct),
    KESTRIN_STATE_MEMBER(FugConcAmountData, TotAmount_mol),
    KESTRIN_STATE_MEMBER(FugConcAmountData, TotAmount_kg),
};

template <>
inline constexpr auto kMembersOf<LossRateData> = std::tuple{
    KESTRIN_STATE_MEMBER(LossRateData, ReactRate_mol),
    KESTRIN_STATE_MEMBER(LossRateData, ReactRate_kg),
    KESTRIN_STATE_MEMBER(LossRateData, ReactRateBulk_mol),
    KESTRIN_STATE_MEMBER(LossRateData, ReactRateBulk_kg),
    KESTRIN_STATE_MEMBER(LossRateData, AdvRate_mol),
    KESTRIN_STATE_MEMBER(LossRateData, AdvRate_kg),
    KESTRIN_STATE_MEMBER(LossRateData, AdvRateBulk_mol),
    KESTRIN_STATE_MEMBER(LossRateData, AdvRateBulk_kg),
    KESTRIN_STATE_MEMBER(LossRateData, ReactPct),
    KESTRIN_STATE_MEMBER(LossRateData, ReactPctBulk),
    KESTRIN_STATE_MEMBER(LossRateData, AdvPct),
    KESTRIN_STATE_MEMBER(LossRateData, AdvPctBulk),
    KESTRIN_STATE_MEMBER(LossRateData, TotReact_mol),
    KESTRIN_STATE_MEMBER(LossRateData, TotReact_kg),
    KESTRIN_STATE_MEMBER(LossRateData, TotAdv_mol),
    KESTRIN_STATE_MEMBER(LossRateData, TotAdv_kg),
    KESTRIN_STATE_MEMBER(LossRateData, TotLoss_mol),
    KESTRIN_STATE_MEMBER(LossRateData, TotLoss_kg),
};

template <>
inline constexpr auto kMembersOf<ResTimeData> = std::tuple{
    KESTRIN_STATE_MEMBER(ResTimeData, ResTimeReact_h),   KESTRIN_STATE_MEMBER(ResTimeData, ResTimeAdv_h),
    KESTRIN_STATE_MEMBER(ResTimeData, ResTimeOverall_h), KESTRIN_STATE_MEMBER(ResTimeData, ResTimeReact_d),
    KESTRIN_STATE_MEMBER(ResTimeData, ResTimeAdv_d),     KESTRIN_STATE_MEMBER(ResTimeData, ResTimeOverall_d),
};

template <>
inline constexpr auto kMembersOf<DiagramData> = std::tuple{
    KESTRIN_STATE_MEMBER(DiagramData, Fug_uPa),
    KESTRIN_STATE_MEMBER(DiagramData, Conc_ng),
};

// Members that are not printed keep their entries, because MembersOf compares the table with the
// whole struct; dropping SimID here would leave 3 entries for 4 members and stop the build.
template <>
inline constexpr auto kMembersOf<SimState> = std::tuple{
    KESTRIN_STATE_MEMBER(SimState, SimID, InOutput::No),
    KESTRIN_STATE_MEMBER(SimState, SimComments, InOutput::No),
    KESTRIN_STATE_MEMBER(SimState, CurrentChemName),
    KESTRIN_STATE_MEMBER(SimState, CurrentEnvName),
};

// The state's table marks this whole group No as well, so ForEachStateField turns back before it
// reads these flags; they count for code that walks this table itself.
template <>
inline constexpr auto kMembersOf<ProgTexts> = std::tuple{
    KESTRIN_STATE_MEMBER(ProgTexts, DegreeSign, InOutput::No),
    KESTRIN_STATE_MEMBER(ProgTexts, SuperscriptTwo, InOutput::No),
    KESTRIN_STATE_MEMBER(ProgTexts, SuperscriptThree, InOutput::No),
    KESTRIN_STATE_MEMBER(ProgTexts, MicroSign, InOutput::No),
    KESTRIN_STATE_MEMBER(ProgTexts, VersionText, InOutput::No),
    KESTRIN_STATE_MEMBER(ProgTexts, ReleaseText, InOutput::No),
};

// The groups, each named as model-case prints it and a case file gives it.
template <>
inline constexpr auto kMembersOf<SimulationState> = std::tuple{
    StateMember{"ChemPropData", &SimulationState::ChemProp},
    StateMember{"ChemParaData", &SimulationState::ChemPara},
    StateMember{"EnvPropData", &SimulationState::EnvProp},
    StateMember{"EnvParaData", &SimulationState::EnvPara},
    StateMember{"EmisData", &SimulationState::Emis},
    StateMember{"ZValueData", &SimulationState::ZValue},
    StateMember{"DValueData", &SimulationState::DValue},
    StateMember{"IntermediaData", &SimulationState::Intermedia},
    StateMember{"FugConcAmountData", &SimulationState::FugConcAmount},
    StateMember{"LossRateData", &SimulationState::LossRate},
    StateMember{"ResTimeData", &SimulationState::ResTime},
    StateMember{"DiagramData", &SimulationState::Diagram},
    StateMember{"SimState", &SimulationState::Sim},
    StateMember{"ProgTexts", &SimulationState::Texts, InOutput::No},
};

#undef KESTRIN_STATE_MEMBER

namespace detail {

// Stands for a value of any type: an aggregate takes as many of them as it
// has members.
struct AnyValue {
  // Has no body because it is named only inside the requires-expression of MemberCount, which is
  // checked but not run.
  template <class Value>
  constexpr operator Value() const;
};

// Counts by trial: it adds one AnyValue per step while the braces still compile, then returns how
// many were accepted. ZValueData takes three and refuses a fourth, so the count is 3. An AnyValue
// converts to a whole std::array, so an array member uses up one of them, not one per element. The
// group must stay an aggregate for this to work.
template <class Aggregate, class... Given>
constexpr std::size_t MemberCount() {
  if constexpr (requires { Aggregate{Given{}..., AnyValue{}}; })
    return MemberCount<Aggregate, Given..., AnyValue>();
  else
    return sizeof...(Given);
}

// Pointers to members of different types cannot name the same member, so the type test answers
// false at compile time, as for EnvPropData's Area and Lipid. Entries of one type are told apart
// by their pointers; their names play no part.
template <class A, class B>
constexpr bool SameMember(const A& a, const B& b) {
  if constexpr (std::is_same_v<A, B>)
    return a.Member == b.Member;
  else
    return false;
}

// Whether each entry names a member no other entry names.
template <class... Entries>
constexpr bool EachNamedOnce(const std::tuple<Entries...>& table) {
  return std::apply(
      [](const auto&... entries) {
        // Compares the entry with the whole table, itself included, so a member named once gives
        // 1. Named twice, it gives 2 at both of its entries, and the result below turns false.
        const auto timesNamed = [&](const auto& entry) { return (int{SameMember(entry, entries)} + ...); };
        return ((timesNamed(entries) == 1) && ...);
      },
      table);
}

}  // namespace detail

// The table of a group, which names each of its members once: with as many
// entries as members, none named twice, every member has its entry.
template <class Group>
constexpr const auto& MembersOf() {
  // A group whose kMembersOf has no specialization still holds nullptr, which has no tuple_size,
  // so a group without a table fails to build here as well.
  static_assert(
      std::tuple_size_v<std::remove_cvref_t<decltype(kMembersOf<Group>)>> == detail::MemberCount<Group>(),
      "a member of the state has no entry in its group's table in model/StateFields.h: give it its "
      "KESTRIN_STATE_MEMBER there, at the place where model-case is to print it");
  static_assert(detail::EachNamedOnce(kMembersOf<Group>),
                "a member of the state is named twice in its group's table in model/StateFields.h");
  return kMembersOf<Group>;
}

// Whether every group's table names each of its members once (each group's
// check stops the build where one does not).
template <class... Groups>
constexpr bool EveryGroupNamesItsMembers(const std::tuple<StateMember<SimulationState, Groups>...>&) {
  // The parameter only lets the compiler deduce Groups. Asking for the type of MembersOf<Groups>()
  // makes it compile that function's body, since the return type is deduced from it, and so run
  // its static_asserts; the comparison with 0 is just the means.
  return ((std::tuple_size_v<std::remove_cvref_t<decltype(MembersOf<Groups>())>> > 0) && ...);
}
static_assert(EveryGroupNamesItsMembers(MembersOf<SimulationState>()));

// Calls visit(entry) for every entry of a table.
template <class Table, class Visit>
constexpr void ForEachEntry(const Table& table, Visit&& visit) {
  // The comma fold calls visit from left to right, so the order of entries is the order of visits.
  // The entries differ in type, so visit has to be generic, and what it returns is dropped.
  std::apply([&visit](const auto&... entries) { (visit(entries), ...); }, table);
}

// The name of a member of a group: NameOf<&EmisData::EmisRate>().
template <auto Member, class Group, class Value>
constexpr const char* NameOfMember(Value Group::*) {
  const char* name = nullptr;
  ForEachEntry(MembersOf<Group>(), [&name](const auto& entry) {
    // Wraps the wanted pointer as an entry so that SameMember can pass over members of other
    // types; the probe's name is not looked at.
    if (detail::SameMember(entry, StateMember{"", Member})) name = entry.Name;
  });
  return name;
}
template <auto Member>
constexpr const char* NameOf() {
  return NameOfMember<Member>(Member);
}

// The name of a group of the state: GroupName<EnvPropData>().
template <class Group>
constexpr const char* GroupName() {
  const char* name = nullptr;
  ForEachEntry(MembersOf<SimulationState>(), [&name](const auto& entry) {
    // Finds the group by its type alone, which works while the state holds one member of each
    // group type: with two, the later entry's name would win. A type that is no group of the state
    // leaves name null.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry)>, StateMember<SimulationState, Group>>)
      name = entry.Name;
  });
  return name;
}

// Calls visit(group, name, member) for every member that model-case prints,
// in the order of the groups.
template <typename State, typename Visit>
void ForEachStateField(State& s, Visit&& visit) {
  ForEachEntry(MembersOf<SimulationState>(), [&](const auto& group) {
    if (group.Output == InOutput::No) return;
    // Keeps the constness of s: a const state hands out read-only members, and a mutable one lets
    // the visitor write into it. The table lookup below strips the const, as kMembersOf is
    // specialized for the plain structs.
    auto& members = s.*group.Member;
    ForEachEntry(MembersOf<std::remove_cvref_t<decltype(members)>>(), [&](const auto& member) {
      if (member.Output == InOutput::Yes) visit(group.Name, member.Name, members.*member.Member);
    });
  });
}

namespace detail {

// Goes down through nested arrays to single values. A ByPair gives 25 calls, from [0][0], [0][1]
// up to [4][4], with the same name and no index, so a visitor that needs the position must count
// for itself. The unused elements 0 are visited too.
template <typename Value, typename Visit>
void VisitScalars(const char* group, const char* name, Value& value, Visit& visit) {
  // Strings are tested for before the loop because they are ranges too and would otherwise be
  // split into characters. The const is removed because a const state makes Value const
  // std::string, which is_same tells apart from std::string.
  if constexpr (std::is_arithmetic_v<std::remove_const_t<Value>> ||
                std::is_same_v<std::remove_const_t<Value>, std::string>) {
    visit(group, name, value);
  } else {
    for (auto& element : value) VisitScalars(group, name, element, visit);
  }
}

}  // namespace detail

// Calls visit(group, name, scalar) for every number and text, arrays flattened.
template <typename State, typename Visit>
void ForEachStateValue(State& s, Visit&& visit) {
  // Passes on the caller's visit by reference, not as a copy, so a visitor that counts or collects
  // keeps its tally over the whole walk.
  ForEachStateField(s, [&visit](const char* group, const char* name, auto& member) {
    detail::VisitScalars(group, name, member, visit);
  });
}

}  // namespace kestrin
