#pragma once

#include "ReportErrors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace starfold {

// The real type of every numeric record field. Values are held as double; ParseReal keeps
// them within the report's real range.
using Real = double;

// One race of the game, or one of the pseudo-empires "Uninhabited" and "Unknown".
class TEmpire {
public:
    std::string Name;
    Real DriveTech = 0;
    Real WeaponsTech = 0;
    Real ShieldsTech = 0;
    Real CargoTech = 0;
};

// One ship design.
class TShipType {
public:
    std::string Name;
    std::string Owner;
    Real Drive = 0;
    Real Attacks = 0;
    Real Weapons = 0;
    Real Shields = 0;
    Real Cargo = 0;
    Real Mass = 0;
    Real Speed = 0;
    Real EffectiveShield = 0;
    Real BuiltToDate = 0;
    Real Existing = 0;
};

// One planet.
class TSystem {
public:
    std::string Name;
    Real Number = 0;
    std::string Owner;
    Real X = 0;
    Real Y = 0;
    Real Size = 0;
    Real Population = 0;
    Real Industry = 0;
    Real Resources = 0;
    std::string Production;
    Real Colonists = 0;
    Real Capital = 0;
    Real Material = 0;
};

// One group of ships of one type.
class TGroup {
public:
    Real Number = 0;
    Real Ships = 0;
    std::string ShipType;
    Real DriveTech = 0;
    Real WeaponsTech = 0;
    Real ShieldsTech = 0;
    Real CargoTech = 0;
    std::string Location;
};

// An append-only list of records, indexed from 0, read only through checked access.
template <typename T> class RecordList {
public:
    // The record at index i; throws ListIndexError outside 0 to Count() - 1.
    const T& operator[](std::int64_t i) const
    {
        if (i < 0 || i >= Count())
            throw ListIndexError();
        return m_items[static_cast<std::size_t>(i)];
    }

    std::int64_t Count() const { return static_cast<std::int64_t>(m_items.size()); }

    // Appends a new record (texts empty, numbers 0) and returns it for filling.
    T& Add() { return m_items.emplace_back(); }

    // Every record, in list order, whatever the list's counter says.
    const std::vector<T>& Items() const { return m_items; }

private:
    std::vector<T> m_items;
};

} // namespace starfold
