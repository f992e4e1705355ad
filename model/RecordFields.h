#pragma once

#include "RecordTypes.h"

#include <array>
#include <string_view>

// The fields of each record kind: one table per kind, which every writer and the changes read.

namespace starfold {

// What a field holds, for the writers for people: a text; a figure (shown with the decimals the
// viewer shows); or a count or an identity (a whole number, shown without decimals). JSON and CSV
// write every number alike.
enum class FieldKind { Text, Figure, Count };

// One field of a record kind: its name as the writers print it, where it lives and what it
// holds. Exactly one of Text and Number is set; Kind is FieldKind::Text exactly when Text is.
template <typename Record> struct Field {
    std::string_view Name;
    ReportText Record::*Text = nullptr;
    Real Record::*Number = nullptr;
    FieldKind Kind = FieldKind::Figure;
};

// The fields of each record kind in declaration order; every output takes its columns and
// keys from these tables, so the outputs cannot drift apart.
inline constexpr std::array<Field<TEmpire>, 5> kEmpireFields{{
    {"Name", &TEmpire::Name, nullptr, FieldKind::Text},
    {"DriveTech", nullptr, &TEmpire::DriveTech, FieldKind::Figure},
    {"WeaponsTech", nullptr, &TEmpire::WeaponsTech, FieldKind::Figure},
    {"ShieldsTech", nullptr, &TEmpire::ShieldsTech, FieldKind::Figure},
    {"CargoTech", nullptr, &TEmpire::CargoTech, FieldKind::Figure},
}};

inline constexpr std::array<Field<TShipType>, 12> kShipTypeFields{{
    {"Name", &TShipType::Name, nullptr, FieldKind::Text},
    {"Owner", &TShipType::Owner, nullptr, FieldKind::Text},
    {"Drive", nullptr, &TShipType::Drive, FieldKind::Figure},
    {"Attacks", nullptr, &TShipType::Attacks, FieldKind::Count},
    {"Weapons", nullptr, &TShipType::Weapons, FieldKind::Figure},
    {"Shields", nullptr, &TShipType::Shields, FieldKind::Figure},
    {"Cargo", nullptr, &TShipType::Cargo, FieldKind::Figure},
    {"Mass", nullptr, &TShipType::Mass, FieldKind::Figure},
    {"Speed", nullptr, &TShipType::Speed, FieldKind::Figure},
    {"EffectiveShield", nullptr, &TShipType::EffectiveShield, FieldKind::Figure},
    {"BuiltToDate", nullptr, &TShipType::BuiltToDate, FieldKind::Count},
    {"Existing", nullptr, &TShipType::Existing, FieldKind::Count},
}};

inline constexpr std::array<Field<TSystem>, 13> kSystemFields{{
    {"Name", &TSystem::Name, nullptr, FieldKind::Text},
    {"Number", nullptr, &TSystem::Number, FieldKind::Count},
    {"Owner", &TSystem::Owner, nullptr, FieldKind::Text},
    {"X", nullptr, &TSystem::X, FieldKind::Figure},
    {"Y", nullptr, &TSystem::Y, FieldKind::Figure},
    {"Size", nullptr, &TSystem::Size, FieldKind::Figure},
    {"Population", nullptr, &TSystem::Population, FieldKind::Figure},
    {"Industry", nullptr, &TSystem::Industry, FieldKind::Figure},
    {"Resources", nullptr, &TSystem::Resources, FieldKind::Figure},
    {"Production", &TSystem::Production, nullptr, FieldKind::Text},
    {"Colonists", nullptr, &TSystem::Colonists, FieldKind::Figure},
    {"Capital", nullptr, &TSystem::Capital, FieldKind::Figure},
    {"Material", nullptr, &TSystem::Material, FieldKind::Figure},
}};

inline constexpr std::array<Field<TGroup>, 9> kGroupFields{{
    {"Number", nullptr, &TGroup::Number, FieldKind::Count},
    {"Ships", nullptr, &TGroup::Ships, FieldKind::Count},
    {"ShipType", &TGroup::ShipType, nullptr, FieldKind::Text},
    {"DriveTech", nullptr, &TGroup::DriveTech, FieldKind::Figure},
    {"WeaponsTech", nullptr, &TGroup::WeaponsTech, FieldKind::Figure},
    {"ShieldsTech", nullptr, &TGroup::ShieldsTech, FieldKind::Figure},
    {"CargoTech", nullptr, &TGroup::CargoTech, FieldKind::Figure},
    {"Location", &TGroup::Location, nullptr, FieldKind::Text},
    {"Owner", &TGroup::Owner, nullptr, FieldKind::Text},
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

// Every table keeps Kind and the member it sets in agreement.
template <typename Record, std::size_t N>
constexpr bool KindsAgree(const std::array<Field<Record>, N>& fields)
{
    for (const Field<Record>& field : fields) {
        if ((field.Kind == FieldKind::Text) != (field.Text != nullptr)
            || (field.Text != nullptr) == (field.Number != nullptr))
            return false;
    }
    return true;
}
static_assert(KindsAgree(kEmpireFields) && KindsAgree(kShipTypeFields) && KindsAgree(kSystemFields)
    && KindsAgree(kGroupFields));

} // namespace starfold
