#pragma once

#include "RecordTypes.h"

#include <array>
#include <string_view>

// The fields of each record kind: one table per kind, which every writer and the changes read.

namespace starfold {

// One field of a record kind: its name as the writers print it, and where it lives. Exactly
// one of Text and Number is set.
template <typename Record> struct Field {
    std::string_view Name;
    ReportText Record::*Text = nullptr;
    Real Record::*Number = nullptr;
};

// The fields of each record kind in declaration order; every output takes its columns and
// keys from these tables, so the outputs cannot drift apart.
inline constexpr std::array<Field<TEmpire>, 5> kEmpireFields{{
    {"Name", &TEmpire::Name, nullptr},
    {"DriveTech", nullptr, &TEmpire::DriveTech},
    {"WeaponsTech", nullptr, &TEmpire::WeaponsTech},
    {"ShieldsTech", nullptr, &TEmpire::ShieldsTech},
    {"CargoTech", nullptr, &TEmpire::CargoTech},
}};

inline constexpr std::array<Field<TShipType>, 12> kShipTypeFields{{
    {"Name", &TShipType::Name, nullptr},
    {"Owner", &TShipType::Owner, nullptr},
    {"Drive", nullptr, &TShipType::Drive},
    {"Attacks", nullptr, &TShipType::Attacks},
    {"Weapons", nullptr, &TShipType::Weapons},
    {"Shields", nullptr, &TShipType::Shields},
    {"Cargo", nullptr, &TShipType::Cargo},
    {"Mass", nullptr, &TShipType::Mass},
    {"Speed", nullptr, &TShipType::Speed},
    {"EffectiveShield", nullptr, &TShipType::EffectiveShield},
    {"BuiltToDate", nullptr, &TShipType::BuiltToDate},
    {"Existing", nullptr, &TShipType::Existing},
}};

inline constexpr std::array<Field<TSystem>, 13> kSystemFields{{
    {"Name", &TSystem::Name, nullptr},
    {"Number", nullptr, &TSystem::Number},
    {"Owner", &TSystem::Owner, nullptr},
    {"X", nullptr, &TSystem::X},
    {"Y", nullptr, &TSystem::Y},
    {"Size", nullptr, &TSystem::Size},
    {"Population", nullptr, &TSystem::Population},
    {"Industry", nullptr, &TSystem::Industry},
    {"Resources", nullptr, &TSystem::Resources},
    {"Production", &TSystem::Production, nullptr},
    {"Colonists", nullptr, &TSystem::Colonists},
    {"Capital", nullptr, &TSystem::Capital},
    {"Material", nullptr, &TSystem::Material},
}};

inline constexpr std::array<Field<TGroup>, 9> kGroupFields{{
    {"Number", nullptr, &TGroup::Number},
    {"Ships", nullptr, &TGroup::Ships},
    {"ShipType", &TGroup::ShipType, nullptr},
    {"DriveTech", nullptr, &TGroup::DriveTech},
    {"WeaponsTech", nullptr, &TGroup::WeaponsTech},
    {"ShieldsTech", nullptr, &TGroup::ShieldsTech},
    {"CargoTech", nullptr, &TGroup::CargoTech},
    {"Location", &TGroup::Location, nullptr},
    {"Owner", &TGroup::Owner, nullptr},
}};

// The field table of each record kind, for writers that serve all four: FieldTable<R>::kFields.
template <typename Record> struct FieldTable;
template <> struct FieldTable<TEmpire> {
    static constexpr const auto& kFields = kEmpireFields;
};
template <> struct FieldTable<TShipType> {
    static constexpr const auto& kFields = kShipTypeFields;
};
template <> struct FieldTable<TSystem> {
    static constexpr const auto& kFields = kSystemFields;
};
template <> struct FieldTable<TGroup> {
    static constexpr const auto& kFields = kGroupFields;
};

} // namespace starfold
