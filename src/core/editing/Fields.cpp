#include "core/editing/Fields.h"

#include "core/model/Module.h"
#include "core/project/Project.h"

#include <array>

namespace sl {

namespace {

struct FieldInfo {
    Scope scope;
    bool text;
    int count; // entries of an array field, 1 otherwise
    const char* name;
};

constexpr std::array<FieldInfo, static_cast<size_t>(Field::Count)> kFields{{
    {Scope::NavPoint, true, 1, "Nav point name"},
    {Scope::NavPoint, false, 1, "Wave"},
    {Scope::NavPoint, false, 3, "Nav point position"},
    {Scope::NavPoint, false, 1, "Radius"},
    {Scope::NavPoint, false, 3, "Nav point ship type"},
    {Scope::NavPoint, false, 10, "Nav point ship"},
    {Scope::NavPoint, false, 4, "Trigger"},
    {Scope::NavPoint, false, 4, "Trigger nav point"},
    {Scope::FlightPlan, true, 1, "Flight plan text"},
    {Scope::FlightPlan, false, 1, "Objective"},
    {Scope::FlightPlan, false, 1, "Objective target"},
    {Scope::MissionInfo, false, 1, "Initial nav point"},
    {Scope::MissionInfo, false, 1, "Carrier"},
    {Scope::MissionInfo, false, 1, "Mission unknown"},
    {Scope::MissionInfo, false, 1, "Player ship"},
    {Scope::MissionInfo, false, 8, "Convoy ship"},
    {Scope::MissionInfo, false, 1, "Take-off ship"},
    {Scope::MissionInfo, false, 1, "Landing ship"},
    {Scope::MissionInfo, true, 1, "Wing name"},
    {Scope::ShipSlot, false, 1, "Ship type"},
    {Scope::ShipSlot, false, 1, "Order"},
    {Scope::ShipSlot, false, 1, "Side"},
    {Scope::ShipSlot, false, 1, "Pilot"},
    {Scope::ShipSlot, false, 1, "Speed"},
    {Scope::ShipSlot, false, 1, "Status"},
    {Scope::ShipSlot, false, 1, "Wing leader"},
    {Scope::ShipSlot, false, 1, "Flight leader"},
    {Scope::ShipSlot, false, 3, "Ship position"},
    {Scope::ShipSlot, false, 3, "Ship orientation"},
    {Scope::ShipSlot, false, 1, "Ship nav point"},
    {Scope::ShipSlot, false, 1, "Formation"},
    {Scope::ShipSlot, false, 1, "Formation slot"},
    {Scope::ShipSlot, false, 1, "Unknown 1"},
    {Scope::ShipSlot, false, 1, "Unknown 3"},
    {Scope::ShipSlot, false, 1, "Unknown 4"},
    {Scope::ShipSlot, false, 1, "Unknown 5"},
    {Scope::ShipSlot, false, 1, "Ship target"},
    {Scope::ShipSlot, true, 1, "Ship name"},
    {Scope::ShipSlot, false, 1, "Alternate ship"},
    {Scope::ShipSlot, false, 1, "Ship type number"},
    {Scope::ShipSlot, false, 1, "Character"},
    {Scope::System, true, 1, "System name"},
    {Scope::CampaignSystem, false, 1, "Wingman"},
    {Scope::CampaignSystem, false, 1, "Cutscene"},
    {Scope::CampaignSystem, false, 1, "Missions active"},
    {Scope::CampaignSystem, false, 1, "Success score"},
    {Scope::CampaignSystem, false, 1, "Success system"},
    {Scope::CampaignSystem, false, 1, "Success ship"},
    {Scope::CampaignSystem, false, 1, "Failure system"},
    {Scope::CampaignSystem, false, 1, "Failure ship"},
    {Scope::CampaignMission, false, 1, "Left seat"},
    {Scope::CampaignMission, false, 1, "Right seat"},
    {Scope::CampaignMission, false, 1, "Background image"},
    {Scope::CampaignMission, false, 3, "Background rotation"},
    {Scope::CampaignMission, false, 1, "Medal"},
    {Scope::CampaignMission, false, 1, "Medal score"},
    {Scope::CampaignMission, false, 16, "Flight path score"},
    {Scope::DialogLine, false, 1, "Background"},
    {Scope::DialogLine, false, 1, "Foreground"},
    {Scope::DialogLine, false, 1, "Text colour"},
    {Scope::DialogLine, false, 1, "Delay"},
    {Scope::DialogLine, true, 1, "Commands"},
    {Scope::DialogLine, true, 1, "Dialog text"},
    {Scope::DialogLine, true, 1, "Lip sync text"},
    {Scope::DialogLine, true, 1, "Facial expressions"},
}};

const FieldInfo& info(Field f) {
    return kFields[static_cast<size_t>(f)];
}

int32_t& axis(Vec3& v, int i) {
    return i == 0 ? v.X : i == 1 ? v.Y : v.Z;
}

} // namespace

Scope scopeOf(Field field) {
    return info(field).scope;
}

bool isTextField(Field field) {
    return info(field).text;
}

std::string fieldName(FieldKey key) {
    if (key.field == Field::Count)
        return {};
    const FieldInfo& f = info(key.field);
    std::string name = f.name;
    if (key.field == Field::NavCenter || key.field == Field::Position || key.field == Field::Orientation ||
        key.field == Field::Rotation)
        name += key.sub == 0 ? " X" : key.sub == 1 ? " Y" : " Z";
    else if (key.field == Field::FlightPathScore)
        name += " (nav " + std::to_string(key.sub) + ")";
    else if (f.count > 1)
        name += " " + std::to_string(key.sub + 1);
    return name;
}

bool isValid(const Limits& l, const ItemRef& ref, FieldKey key) {
    if (key.field == Field::Count || scopeOf(key.field) != ref.scope)
        return false;
    if (key.sub < 0 || key.sub >= info(key.field).count)
        return false;
    if (ref.system < 0 || ref.system > l.MaxSystem || ref.system >= kSystemCapacity)
        return false;
    if (ref.scope == Scope::System || ref.scope == Scope::CampaignSystem)
        return true;
    if (ref.mission < 0 || ref.mission > l.MaxMission || ref.mission >= kMissionCapacity)
        return false;
    switch (ref.scope) {
    case Scope::NavPoint:
        return ref.item >= 0 && ref.item <= l.MaxWeypoint && ref.item < kNavPointCapacity;
    case Scope::FlightPlan:
        return ref.item >= 0 && ref.item <= l.MaxWeypoint && ref.item < kFlightPlanCapacity;
    case Scope::ShipSlot:
        return ref.item >= 0 && ref.item <= l.MaxShipSlot && ref.item < kShipSlotCapacity;
    case Scope::DialogLine: {
        if (ref.item < 0)
            return false;
        const int c = ref.item / kDialogLineCapacity, k = ref.item % kDialogLineCapacity;
        return c <= l.MaxBriefing && c < kConversationCapacity && k <= l.MaxBriefingConversation;
    }
    default:
        return true;
    }
}

int32_t* intField(Module& module, const Limits& l, const ItemRef& ref, FieldKey key) {
    if (!isValid(l, ref, key) || isTextField(key.field))
        return nullptr;
    const auto i = static_cast<size_t>(ref.item);
    const auto sub = static_cast<size_t>(key.sub);
    Mission& m = module.mission(ref.system, ref.mission);
    MissionSphereItem& n = m.Spheres[i % kNavPointCapacity];
    MissionFlightPathItem& e = m.FlightPath[i % kFlightPlanCapacity];
    MissionShipItem& k = m.Ships[i % kShipSlotCapacity];
    MissionInfoItem& in = m.Info;
    switch (key.field) {
    case Field::NavWave:
        return &n.Wave;
    case Field::NavCenter:
        return &axis(n.Center, key.sub);
    case Field::NavRadius:
        return &n.Radius;
    case Field::NavShipType:
        return &n.ShipIndexes[sub];
    case Field::NavShip:
        return &n.Ships[sub];
    case Field::TriggerAction:
        return &n.Triggers[sub].Action;
    case Field::TriggerSphere:
        return &n.Triggers[sub].Sphere;
    case Field::FlightObjective:
        return &e.Objective;
    case Field::FlightTarget:
        return &e.Target;
    case Field::InitialSphere:
        return &in.InitialSphere;
    case Field::Carrier:
        return &in.Carrier;
    case Field::InfoUnknown:
        return &in.Unknown;
    case Field::YourShip:
        return &in.YourShip;
    case Field::Convoy:
        return &in.Convoy[sub];
    case Field::TakeoffShip:
        return &in.TakeoffShip;
    case Field::LandingShip:
        return &in.LandingShip;
    case Field::ShipIndex:
        return &k.ShipIndex;
    case Field::MissionType:
        return &k.MissionType;
    case Field::Side:
        return &k.Side;
    case Field::PilotLevel:
        return &k.PilotLevel;
    case Field::SpeedSize:
        return &k.SpeedSize;
    case Field::Status:
        return &k.Status;
    case Field::WingLeader:
        return &k.WingLeader;
    case Field::FlightLeader:
        return &k.FlightLeader;
    case Field::Position:
        return &axis(k.Position, key.sub);
    case Field::Orientation:
        return &axis(k.Orientation, key.sub);
    case Field::Sphere:
        return &k.Sphere;
    case Field::Formation:
        return &k.Formation;
    case Field::FormationSlot:
        return &k.FormationSlot;
    case Field::ShipUnknown1:
        return &k.Unknown1;
    case Field::ShipUnknown3:
        return &k.Unknown3;
    case Field::ShipUnknown4:
        return &k.Unknown4;
    case Field::ShipUnknown5:
        return &k.Unknown5;
    case Field::Target:
        return &k.Target;
    case Field::AlternateShip:
        return &k.AlternateShip;
    case Field::ShipTypeNumber:
        return &k.ShipType;
    case Field::Character:
        return &k.Character;
    default:
        return nullptr;
    }
}

std::string* textField(Module& module, const Limits& l, const ItemRef& ref, FieldKey key) {
    if (!isValid(l, ref, key) || !isTextField(key.field))
        return nullptr;
    if (key.field == Field::SystemName)
        return &module.Systems[static_cast<size_t>(ref.system)].Header.Name;
    Mission& m = module.mission(ref.system, ref.mission);
    const auto i = static_cast<size_t>(ref.item);
    switch (key.field) {
    case Field::NavName:
        return &m.Spheres[i].Name;
    case Field::FlightText:
        return &m.FlightPath[i].Text;
    case Field::WingName:
        return &m.Info.WingName;
    case Field::ShipName:
        return &m.Ships[i].Name;
    default:
        return nullptr;
    }
}

FieldValue readField(const Module& module, const Limits& l, const ItemRef& ref, FieldKey key) {
    // The accessors only hand out addresses; nothing is written here.
    auto& m = const_cast<Module&>(module);
    if (isTextField(key.field)) {
        const std::string* t = textField(m, l, ref, key);
        return t ? *t : std::string();
    }
    const int32_t* v = intField(m, l, ref, key);
    return v ? *v : 0;
}

bool writeField(Module& module, const Limits& l, const ItemRef& ref, FieldKey key, const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (std::string* t = textField(module, l, ref, key)) {
            *t = *text;
            return true;
        }
        return false;
    }
    if (int32_t* v = intField(module, l, ref, key)) {
        *v = std::get<int32_t>(value);
        return true;
    }
    return false;
}

FieldChange changeTo(const Module& module, const Limits& limits, const ItemRef& ref, FieldKey key,
                     FieldValue after) {
    return FieldChange{ref, key, readField(module, limits, ref, key), std::move(after)};
}

namespace {

int32_t* campaignField(Campaign& campaign, const Limits& l, const ItemRef& ref, FieldKey key) {
    if (!isValid(l, ref, key))
        return nullptr;
    SeriesBranch& b = campaign.system(ref.system).Branch;
    switch (key.field) {
    case Field::Wingman:
        return &b.Wingman;
    case Field::Cutscene:
        return &b.Cutscene;
    case Field::MissionsActive:
        return &b.MissionsActive;
    case Field::SuccessScore:
        return &b.SuccessScore;
    case Field::SuccessSeries:
        return &b.SuccessSeries;
    case Field::SuccessShip:
        return &b.SuccessShip;
    case Field::FailureSeries:
        return &b.FailureSeries;
    case Field::FailureShip:
        return &b.FailureShip;
    default:
        break;
    }
    CampaignMission& m = campaign.mission(ref.system, ref.mission);
    switch (key.field) {
    case Field::LeftSeat:
        return &m.LeftSeat;
    case Field::RightSeat:
        return &m.RightSeat;
    case Field::BackgroundImage:
        return &m.Image;
    case Field::Rotation:
        return &axis(m.Rotation, key.sub);
    case Field::Medal:
        return &m.Medal;
    case Field::MedalScore:
        return &m.MedalScore;
    case Field::FlightPathScore:
        return &m.FlightPathScoring[static_cast<size_t>(key.sub)];
    default:
        return nullptr;
    }
}

bool inCampaign(Scope scope) {
    return scope == Scope::CampaignSystem || scope == Scope::CampaignMission;
}

DialogLine* lineOf(Briefing& briefing, const Limits& l, const ItemRef& ref, FieldKey key) {
    if (!isValid(l, ref, key))
        return nullptr;
    return &briefing.conversation(ref.system, ref.mission, ref.item / kDialogLineCapacity)
                .Lines[static_cast<size_t>(ref.item % kDialogLineCapacity)];
}

int32_t* lineInt(Briefing& briefing, const Limits& l, const ItemRef& ref, FieldKey key) {
    DialogLine* line = lineOf(briefing, l, ref, key);
    if (!line)
        return nullptr;
    switch (key.field) {
    case Field::LineBackground:
        return &line->Background;
    case Field::LineForeground:
        return &line->Foreground;
    case Field::LineTextColor:
        return &line->TextColor;
    case Field::LineDelay:
        return &line->Delay;
    default:
        return nullptr;
    }
}

} // namespace

ItemRef dialogLineRef(int system, int mission, int conversation, int line) {
    if (conversation < 0 || line < 0 || line >= kDialogLineCapacity)
        return {Scope::DialogLine, system, mission, -1};
    return {Scope::DialogLine, system, mission, conversation * kDialogLineCapacity + line};
}

std::string* textField(Project& p, const ItemRef& ref, FieldKey key) {
    if (ref.scope != Scope::DialogLine)
        return textField(*p.module, p.limits(), ref, key);
    DialogLine* line = lineOf(*p.briefing, p.limits(), ref, key);
    if (!line)
        return nullptr;
    switch (key.field) {
    case Field::LineCommands:
        return &line->Commands;
    case Field::LineText:
        return &line->Text;
    case Field::LineLipSync:
        return &line->LipSyncText;
    case Field::LineFacial:
        return &line->FacialExpressions;
    default:
        return nullptr;
    }
}

int32_t* intField(Project& p, const ItemRef& ref, FieldKey key) {
    if (ref.scope == Scope::DialogLine)
        return lineInt(*p.briefing, p.limits(), ref, key);
    return inCampaign(ref.scope) ? campaignField(*p.campaign, p.limits(), ref, key)
                                 : intField(*p.module, p.limits(), ref, key);
}

FieldValue readField(const Project& p, const ItemRef& ref, FieldKey key) {
    // The accessors only hand out addresses; nothing is written here.
    auto& project = const_cast<Project&>(p);
    if (isTextField(key.field)) {
        const std::string* t = textField(project, ref, key);
        return t ? *t : std::string();
    }
    const int32_t* v = intField(project, ref, key);
    return v ? *v : 0;
}

bool writeField(Project& p, const ItemRef& ref, FieldKey key, const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string* t = textField(p, ref, key);
        if (t)
            *t = *text;
        return t != nullptr;
    }
    int32_t* v = intField(p, ref, key);
    if (v)
        *v = std::get<int32_t>(value);
    return v != nullptr;
}

FieldChange changeTo(const Project& p, const ItemRef& ref, FieldKey key, FieldValue after) {
    return FieldChange{ref, key, readField(p, ref, key), std::move(after)};
}

} // namespace sl
