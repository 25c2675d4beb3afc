#!/usr/bin/env python3
"""Writes the scene of the salon city "CITY_01", assets/scenes/Salon_CITY_01.json, and the level objects of
its zones under assets/templates/Salon/City/, from the zones table of assets/gamedata/salon_gamedata_1.json.

The output is stable: run it again after changing the zones table or the layout below, and commit the
script with what it writes."""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GAMEDATA = ROOT / "assets" / "gamedata" / "salon_gamedata_1.json"
# Scene files register in name order after "Boot"; the game scene must stay second ("Game").
SCENE = ROOT / "assets" / "scenes" / "Salon_CITY_01.json"
TEMPLATES = ROOT / "assets" / "templates" / "Salon" / "City"
TEMPLATES_PATH = "templates/Salon/City"

# Object layers: every salon object renders on "Gameplay", cut-scene props on "Cutscene", and the zones'
# tap boxes sit on "ZoneSelection" (the select service's ray tests only that layer).
GAMEPLAY, CUTSCENE, ZONE_SELECTION = 8, 9, 10  # as src/salon/game/city/SalonLayers.h

# Where each zone stands, and its family of level objects.
LAYOUT = {
    "B_RECEPTION_AREA": ([0, 0, 6], "Reception"),
    "B_RECEPTION_CARPET": ([0, 0, 9], "Carpet"),
    "B_WAITING_AREA": ([-6, 0, 6], "WaitingArea"),
    "B_SHAMPOO_CHAIR_1": ([-6, 0, 0], "ShampooChair"),
    "B_CHAIR_CUT_1": ([-2, 0, 0], "ChairCut"),
    "B_CHAIR_CUT_2": ([2, 0, 0], "ChairCut"),
    "B_CHAIR_CUT_3": ([6, 0, 0], "ChairCut"),
    "B_QUARTER_1": ([0, 0, -6], "Quarter"),
    "B_SELLING_STAND": ([6, 0, 6], "SellingStand"),
    "B_HOT_TOWEL": ([-9, 0, 0], "HotTowel"),
    "B_ADVERTISING_SIGN": ([4, 0, 12], "AdvertisingSign"),
    "B_TAVERN_AREA": ([18, 0, 0], "TavernArea"),
    "B_COFFEE_RECEPTION_AREA": ([18, 0, 6], "Reception"),
    "B_TAVERN_COUNTER": ([15, 0, 0], "TavernCounter"),
    "B_COFFEE_MACHINE": ([21, 0, 0], "CoffeeMachine"),
}

# The slots of one level object of a family: (name, slot type, extra fields, position).
def family_slots(family, visual):
    if family == "Reception":
        return [
            ("Receptionist", "EmployeeAttending",
             {"hasAnimationAssociated": True, "animationName": "employee_reception"}, [0, 0, -1]),
            ("ClientAttending", "ClientAttending",
             {"dependsOnAnotherSlot": True, "slotDependency": {"ref": "receptionist"},
              "animationName": "client_ask"}, [0, 0, 1]),
            ("ClientPaying", "ClientPaying", {"animationName": "client_pay"}, [1, 0, 1]),
            ("EmployeePaying", "EmployeePaying", {"animationName": "employee_pay"}, [-1, 0, 1]),
            # Where the working employees stand when the salon opens.
            ("EmployeeIdle_01", "Idle", {}, [-1.5, 0, -1.5]),
            ("EmployeeIdle_02", "Idle", {}, [1.5, 0, -1.5]),
        ]
    if family == "ChairCut":
        return [
            ("ClientSeat", "ClientHair",
             {"playRandomAnimation": True, "animationNames": ["client_sit_01", "client_sit_02"]}, [0, 0, 0]),
            ("ClientBeardSeat", "ClientBeard",
             {"playRandomAnimation": True, "animationNames": ["client_sit_01", "client_sit_02"]}, [0, 0, 0]),
            ("EmployeeHair", "EmployeeHair",
             {"hasAnimationAssociated": True, "animationName": "employee_cut_hair"}, [0.8, 0, 0]),
            ("EmployeeBeard", "EmployeeBeard",
             {"hasAnimationAssociated": True, "animationName": "employee_cut_beard"}, [0, 0, 0.8]),
        ]
    if family == "ShampooChair":
        return [
            ("ClientSeat", "Client", {"animationName": "client_shampoo"}, [0, 0, 0]),
            ("Employee", "Employee", {"hasAnimationAssociated": True, "animationName": "employee_shampoo"},
             [0.8, 0, 0]),
        ]
    if family == "WaitingArea":
        seats = 2 + 2 * visual
        return [(f"Seat_{i + 1:02d}", "Client", {"animationName": "client_wait"}, [i * 0.8, 0, 0])
                for i in range(seats)]
    if family == "TavernCounter":
        return [
            ("Barista", "Employee", {"hasAnimationAssociated": True, "animationName": "employee_serve"},
             [0, 0, -0.8]),
            ("Customer", "Client", {"animationName": "client_drink"}, [0, 0, 0.8]),
        ]
    if family in ("SellingStand", "HotTowel", "CoffeeMachine"):
        return [("UsePoint", "Use", {"animationName": "use"}, [0, 0, 0.8])]
    return []


def obj(name, position=None, components=None, children=None, layer=GAMEPLAY, object_id=None, active=True):
    entry = {}
    if object_id:
        entry["id"] = object_id
    entry["name"] = name
    if layer is not None:
        entry["layer"] = layer
    if not active:
        entry["active"] = False
    if position is not None:
        entry["transform"] = {"position": position}
    if components:
        entry["components"] = components
    if children:
        entry["children"] = children
    return entry


# How each family's model is drawn: a box of (width x, height y, depth z) standing on the zone's ground, its
# middle at (x, z); believable furniture sizes that leave the standing slots beside it free. A model of
# almost no height (a carpet) lies flat as a plane.
def family_model(family, visual):
    if family == "WaitingArea":
        # The bench runs under every seat, the first seat at the zone's origin.
        seats = 2 + 2 * visual
        return [(seats - 1) * 0.4, 0], [seats * 0.8, 0.5, 0.7]
    return {
        "Reception": ([0, 0], [2, 1.1, 0.8]),
        "Carpet": ([0, 0], [2.6, 0.02, 1.8]),
        "ShampooChair": ([0, 0], [0.8, 1, 1.2]),
        "ChairCut": ([0, 0], [0.8, 1, 0.8]),
        "Quarter": ([0, 0], [3, 2, 3]),
        "SellingStand": ([0, 0], [1.4, 1.2, 0.8]),
        "HotTowel": ([0, 0], [0.8, 1.2, 0.6]),
        "AdvertisingSign": ([0, 0], [1.2, 1.8, 0.2]),
        "TavernArea": ([0, 0], [1.4, 0.75, 1.4]),
        "TavernCounter": ([0, 0], [2, 1.1, 0.7]),
        "CoffeeMachine": ([0, 0], [0.7, 1.4, 0.6]),
    }[family]


def mesh(material, shape, size, center=None):
    fields = {"material": material, "shape": shape}
    if center is not None:
        fields["center"] = [round(v, 3) for v in center]
    fields["size"] = [round(v, 3) for v in size]
    return [{"type": "MeshRenderer", "fields": fields}]


# Heights of the flat layers on the ground, so that each lies over the one below: floors, zone areas,
# shadows, flat models (a carpet).
FLOOR_Y, AREA_Y, SHADOW_Y, FLAT_Y = -0.02, 0, 0.01, 0.02


def level_object(prefix, family, suffix, visual):
    (x, z), size = family_model(family, visual)
    if size[1] < 0.05:
        model = mesh(family.lower(), "Plane", [size[0], 0, size[2]], [x, FLAT_Y, z])
    else:
        model = mesh(family.lower(), "Box", size, [x, size[1] / 2, z])
    children = [obj("Model", components=model),
                obj("Shadow", components=mesh("wall_shadow", "Plane", [size[0] + 0.3, 0, size[2] + 0.3],
                                              [x, SHADOW_Y, z]))]
    for name, slot_type, extra, position in family_slots(family, visual):
        fields = {"type": slot_type}
        fields.update(extra)
        object_id = "receptionist" if name == "Receptionist" else None
        children.append(obj(name, position, [{"type": "VeskoSlotView", "fields": fields}], object_id=object_id))
    return {"name": prefix + suffix, "layer": GAMEPLAY, "children": children}


def building_object(prefix, family):
    # A frame a little wider than the first level's model and above a person's reach.
    (x, z), size = family_model(family, 0)
    height = max(size[1] + 0.4, 1.6)
    scaffold = mesh("scaffold", "Box", [size[0] + 0.4, height, size[2] + 0.4], [x, height / 2, z])
    return {"name": prefix + "Building", "layer": GAMEPLAY, "children": [obj("Scaffold", components=scaffold)]}


def write_json(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=2) + "\n")


def prefix_of(family):
    return "b_" + snake(family) + "_lvl_"


def final_visual_level(visual_levels, level):
    """The visual level a salon zone view shows at `level`: entry i of visual_levels is the lowest level
    showing visual level i; past the last entry the visual level grows with the level."""
    if not visual_levels:
        return level
    entries = list(enumerate(visual_levels))
    for visual, lowest in entries:
        if lowest == level:
            return visual
    last_visual, last_lowest = entries[-1]
    if last_lowest < level:
        return level + last_visual - last_lowest
    preceding = entries[0][0]
    for visual, lowest in entries:
        if lowest >= level:
            break
        preceding = visual
    return preceding


def write_templates(zones):
    """One folder per family: every style at every visual level the zones that use it can reach (up to
    their maximum level), and the building look."""
    wanted = {}
    for zone_id, record in zones.items():
        family = LAYOUT[zone_id][1]
        styles = record["style_names"] or [""]
        levels = range(final_visual_level(record["visual_levels"], record["max_level"]) + 1)
        for style in styles:
            for visual in levels:
                wanted.setdefault(family, set()).add((style, visual))
    written = set()
    for family, entries in sorted(wanted.items()):
        prefix = prefix_of(family)
        folder = TEMPLATES / family
        for style, visual in sorted(entries):
            suffix = (style + "_" if style else "") + f"{visual:02d}"
            write_json(folder / (prefix + suffix + ".json"), level_object(prefix, family, suffix, visual))
            written.add(folder / (prefix + suffix + ".json"))
        write_json(folder / (prefix + "Building.json"), building_object(prefix, family))
        written.add(folder / (prefix + "Building.json"))
    for stale in TEMPLATES.rglob("*.json"):
        if stale not in written:
            stale.unlink()


# The reception, where most cut-scenes play, holds a slot of every cut-scene slot type (Cutscene_01 to
# Cutscene_12): rows of four in front of its desk, the first two where they always stood.
CUTSCENE_SPOTS = {"ReceptionArea": 12, "ChairCut": 1, "WaitingArea": 1}
CUTSCENE_SPOT_COLUMNS = [1.5, 3.0, -1.5, -3.0]


def cutscene_spot_position(index):
    row = index // 4
    return [CUTSCENE_SPOT_COLUMNS[index % 4], 0, 2 + 0.75 * row if row else 2]


def initial_level(record):
    """A new game opens with the zones that are unlocked from the start and build at once already built, so
    its first client can be served."""
    durations = record.get("build_duration") or [0]
    return 1 if record.get("unlocked_by_default") and durations[0] <= 0 else 0


def zone_view(zone_id, record, order):
    position, family = LAYOUT[zone_id]
    key = zone_id.lower()
    is_reception = record["type"] == "ReceptionArea"
    upgradeable = record["controller_type"] == "Upgradeable"
    view_type = "ReceptionZoneView" if is_reception else ("UpgradeableZoneView" if upgradeable else "VeskoZoneView")
    fields = {
        "_id": zone_id, "_templateId": zone_id, "_initialLevel": initial_level(record),
        "_initialStyle": record["style_names"][0] if record["style_names"] else "",
        "_orderInMenu": order, "_fsm": {"ref": key + "_fsm"},
        "hasZoomPoint": True, "zoomPoint": {"ref": key + "_zoom"},
        "hasEntryPoint": True, "entryPoint": {"ref": key + "_entry"},
        "blueprintFolder": f"{TEMPLATES_PATH}/{family}", "_blueprintPrefix": prefix_of(family),
        "buildIndicatorPivot": {"ref": key + "_build"}, "buildIndicatorScale": 1,
        "_placeholderMaterial": "placeholder_grey",
        "hasFxOnBuild": True, "fxPoint": {"ref": key + "_fx"},
        "fxType": "BuildLarge" if record["type"] in ("QuarterArea", "ReceptionArea") else "BuildMid",
        "flashOfferPoint": {"ref": key + "_offer"},
    }
    children = [
        obj("ZoneMachine", components=[{"type": "MachineComponent", "fields": {"file": "fsm/SalonZone.json"}},
                                       {"type": "Fsm"}], object_id=key + "_fsm"),
        obj("ZoomPoint", [0, 0, 4], [{"type": "ZoneZoomPoint", "fields": {"zoom": 0.7}}], object_id=key + "_zoom"),
        obj("EntryPoint", [0, 0, 1.5], object_id=key + "_entry"),
        obj("BuildIndicator", [0, 2, 0], object_id=key + "_build"),
        obj("FxPoint", object_id=key + "_fx"),
        obj("FlashOfferPoint", [0, 2.5, 0], object_id=key + "_offer"),
        # The tap box carries the zone's name: the selection's name filter (tutorial locks) names zones.
        obj(zone_id, components=[{"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": True}}],
            layer=ZONE_SELECTION),
    ]
    # Where cut-scenes place their actors: direct slots of the zone, kept at every level.
    for i in range(CUTSCENE_SPOTS.get(record["type"], 0)):
        children.append(obj(f"CutsceneSpot_{i + 1:02d}", cutscene_spot_position(i), [
            {"type": "CutsceneSlotView", "fields": {"type": "Cutscene", "cutsceneSlotType": f"Cutscene_{i + 1:02d}"}}]))
    if upgradeable:
        fields["_upgradeableWidget"] = {"ref": key + "_widget"}
        children.append(obj("UpgradeWidget", [0, 2, 0], object_id=key + "_widget", active=False))
    if is_reception:
        fields.update({
            "hasQueue": True, "queueView": {"ref": key + "_queue"},
            "clientPayQueueView": {"ref": key + "_clientPay"},
            "employeePayQueueView": {"ref": key + "_employeePay"},
            "exitPoint": {"ref": key + "_exit"},
            "openFx": {"ref": key + "_openFx"}, "closedFx": {"ref": key + "_closedFx"},
        })

        def queue(name, object_id, places, offset):
            spots = [obj(f"{i + 1:02d}", [0, 0, i]) for i in range(places)]
            spots.append(obj("Entry", [0, 0, places + 1]))
            return obj(name, offset, [{"type": "QueueView"}], spots, object_id=object_id)

        children += [
            obj("ExitPoint", [4, 0, 3], object_id=key + "_exit"),
            queue("Queue", key + "_queue", 4, [0, 0, 2]),
            queue("ClientPayQueue", key + "_clientPay", 2, [2, 0, 2]),
            queue("EmployeePayQueue", key + "_employeePay", 1, [-2, 0, 2]),
            obj("OpenFx", components=[{"type": "ParticleEffect", "fields": {"duration": 1.5}}],
                object_id=key + "_openFx"),
            obj("ClosedFx", components=[{"type": "ParticleEffect", "fields": {"duration": 1.5}}],
                object_id=key + "_closedFx"),
        ]
    # The zone's ground, in its kind's colour: the last child, so the slots and points keep their places.
    width, depth = area_size(zone_id)
    children.append(obj("Area", components=mesh("zone_area_" + snake(family), "Plane", [width, 0, depth],
                                                [0, AREA_Y, 0])))
    return obj(zone_id, position, [{"type": view_type, "fields": fields}], children)


def snake(family):
    return "".join("_" + c.lower() if c.isupper() else c for c in family).lstrip("_")


AREA, AREA_GAP = 3.6, 0.4


def area_size(zone_id):
    """The zone's square of ground, narrowed where a neighbour stands nearer than a full square, so that no
    two areas overlap."""
    half = [AREA / 2, AREA / 2]
    x, _, z = LAYOUT[zone_id][0]
    for other, (position, _) in LAYOUT.items():
        dx, dz = abs(position[0] - x), abs(position[2] - z)
        if other == zone_id or dx >= AREA + AREA_GAP or dz >= AREA + AREA_GAP:
            continue
        axis = 0 if dx >= dz else 1
        half[axis] = min(half[axis], max(dx, dz) / 2 - AREA_GAP / 2)
    return [2 * half[0], 2 * half[1]]


def door_sensor(name, position, key):
    return obj(name, position, [
        {"type": "BoxCollider", "id": key + "_area", "fields": {"size": [2, 3, 2], "isTrigger": True}},
        {"type": "DoorSensor", "fields": {"areaCollider": {"ref": key + "_area"}, "view": {"ref": key + "_view"}}},
    ], [obj("DoorView", components=[
        {"type": "Animator", "id": key + "_animator",
         "fields": {"states": [{"name": "open", "length": 0.4}, {"name": "close", "length": 0.4}]}},
        {"type": "DoorView", "id": key + "_view", "fields": {"animator": {"ref": key + "_animator"}}},
    ] + mesh("door", "Box", [1.6, 2.2, 0.15], [0, 1.1, 0]))])


# Spawn and despawn points per work area and people type: (work area, street x, people types).
STREETS = [
    ("ZezuvIder", 0, ["Client", "Employee", "MainCharacter", "PropPeople", "StoryActor", "ClientActor",
                      "SpecificClientActor", "MainCharacterActor", "EmployeeActor"]),
    ("CoffeeShop", 18, ["Client", "Employee", "PropPeople"]),
]


def spawn_setups():
    setups, objects = [], []
    for area, x, types in STREETS:
        spawns, area_children = [], []
        for people in types:
            key = f"{area}_{people}".lower()
            points = [obj(f"Spawn_{i + 1:02d}", [x - 8 + 16 * i, 0, 18], object_id=f"{key}_spawn_{i + 1}")
                      for i in range(2)]
            exits = [obj(f"Despawn_{i + 1:02d}", [x + 8 - 16 * i, 0, 20], object_id=f"{key}_despawn_{i + 1}")
                     for i in range(2)]
            area_children.append(obj(people, children=points + exits))
            spawns.append({"type": people,
                           "spawnPoints": [{"ref": p["id"]} for p in points],
                           "despawnPoints": [{"ref": p["id"]} for p in exits]})
        setups.append({"workArea": area, "spawns": spawns})
        objects.append(obj(area, children=area_children))
    return setups, objects


def walkable_graph():
    """Street, doors, a corridor through each work area and a link from it to every zone's entry."""
    nodes = [[-10, 0, 19], [0, 0, 19], [18, 0, 19], [28, 0, 19],  # street
             [0, 0, 14], [18, 0, 14],                              # doors
             [0, 0, 10], [0, 0, 3], [-6, 0, 3], [6, 0, 3],         # salon corridor
             [18, 0, 10], [18, 0, 3]]                              # coffee shop corridor
    links = [(0, 1), (1, 2), (2, 3), (1, 4), (2, 5), (4, 6), (6, 7), (7, 8), (7, 9), (5, 10), (10, 11)]
    corridor = [6, 7, 8, 9, 10, 11]
    first_entry = len(nodes)
    for zone_id, (position, _) in LAYOUT.items():
        entry = [position[0], 0, position[2] + 1.5]
        nearest = min(corridor, key=lambda n: math.dist(nodes[n], entry))
        nodes.append(entry)
        links.append((nearest, len(nodes) - 1))
    # The reception's entry also joins the aisle and the waiting area, so walks from the desk take the short way.
    entry_of = {zone_id: first_entry + i for i, zone_id in enumerate(LAYOUT)}
    links += [(entry_of["B_RECEPTION_AREA"], 7), (entry_of["B_RECEPTION_AREA"], entry_of["B_WAITING_AREA"])]
    return {"type": "WaypointGraph",
            "fields": {"nodes": nodes, "links": [{"from": a, "to": b} for a, b in links]}}


# Scene elements switched by the daily clock: (name, position, schedule windows as unified times).
SCHEDULED = [
    ("OpenSign", [2, 3, 14], [(900, 2100)]),      # lit while the salon is open
    ("StreetLamp", [-6, 4, 19], [(2000, 2359), (0, 700)]),
]


def scheduled_elements():
    objects, refs = [], []
    for name, position, windows in SCHEDULED:
        key = name[0].lower() + name[1:]
        objects.append(obj(name, position, [
            {"type": "VeskoTimeScheduled", "id": key,
             "fields": {"schedule": [{"startTime": a, "finishTime": b} for a, b in windows],
                        "activeObject": {"ref": key + "On"}, "inactiveObject": {"ref": key + "Off"}}},
        ], [obj("On", object_id=key + "On", active=False), obj("Off", object_id=key + "Off")]))
        refs.append({"ref": key})
    return objects, refs


# The floors under the zones, the street the people come along and the land around them, lowest: (name,
# material, middle, size).
GROUND = [
    ("Surroundings", "surroundings", [10, FLOOR_Y - 0.02, 20], [140, 0, 130]),
    ("SalonFloor", "floor_salon", [-1.5, FLOOR_Y, 2.75], [20, 0, 22.5]),
    ("CoffeeShopFloor", "floor_coffee_shop", [18, FLOOR_Y, 5.75], [11, 0, 16.5]),
    ("Pavement", "street", [9, FLOOR_Y, 18], [46, 0, 8]),
]


def scene(zones, managers):
    setups, spawn_objects = spawn_setups()
    scheduled, scheduled_refs = scheduled_elements()
    # The "Managers" object gets the managers' view component ("ManagersView", listing these) once it exists.
    manager_views = [obj(manager_id, [-12 + 2 * i, 0, 10], [
        {"type": "ManagerView", "fields": {"id": manager_id, "type": record["type"],
                                           "unlockedObject": {"ref": manager_id.lower() + "_figure"}}},
    ], [obj("Figure", object_id=manager_id.lower() + "_figure", active=False)])
        for i, (manager_id, record) in enumerate(managers.items())]
    city_view = {
        "type": "VeskoCityView",
        "fields": {
            "zoomPoint": {"ref": "cityZoom"}, "zoomAmount": 0.5, "spawnSetups": setups,
            "timeScheduledElements": scheduled_refs,
            "managersView": {"ref": "managers"},
            "shopClosedMask": {"ref": "shopClosedMask"}, "quarterClosedMask": {"ref": "quarterClosedMask"},
            "tavernClosedMask": {"ref": "tavernClosedMask"},
        },
    }
    ordered = sorted(zones, key=lambda z: list(LAYOUT).index(z))
    children = [
        obj("ZoomPoint", [0, 0, 4], object_id="cityZoom"),
        obj("CameraBoundsMin", [-20, 0, -20]),
        obj("CameraBoundsMax", [30, 0, 20]),
        obj("Street", children=spawn_objects + scheduled),
        obj("Ground", children=[obj(name, components=mesh(material, "Plane", size, center))
                                for name, material, center, size in GROUND]),
        obj("Masks", children=[
            obj("ShopClosed", [0, 0, 14], object_id="shopClosedMask", active=False),
            obj("QuarterClosed", [0, 0, -6], object_id="quarterClosedMask", active=False),
            obj("TavernClosed", [18, 0, 0], object_id="tavernClosedMask", active=False),
        ]),
        obj("Managers", object_id="managers", children=manager_views),
        obj("Zones", children=[zone_view(z, zones[z], i) for i, z in enumerate(ordered)]),
        obj("Doors", children=[door_sensor("SalonDoor", [0, 0, 14], "salonDoor"),
                               door_sensor("CoffeeShopDoor", [18, 0, 14], "coffeeDoor")]),
        obj("Walkable", components=[walkable_graph()]),
        obj("Cutscene", layer=CUTSCENE, children=[
            obj("Stage", [0, 0, 12], layer=CUTSCENE),
            # Flat, so that it hides nothing of the street behind it in play.
            obj("Backdrop", [0, 0, 16], mesh("backdrop", "Plane", [6, 0, 3], [0, FLAT_Y, 0]), layer=CUTSCENE),
        ]),
    ]
    return {"objects": [obj("City", components=[city_view], children=children) | {"tag": "CityView"}]}


def main():
    data = json.loads(GAMEDATA.read_text())["gameData"]
    zones = data["zones"]
    missing = sorted(set(zones) - set(LAYOUT))
    if missing:
        raise SystemExit("No layout for zones: " + ", ".join(missing))
    write_templates(zones)
    write_json(SCENE, scene(zones, data["managers"]))


if __name__ == "__main__":
    main()
