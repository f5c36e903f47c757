#!/usr/bin/env python3
"""Writes content/data/game_data.json and src/game/core/data/item_keys.h from the tables below.

The JSON is what the game reads; designers may edit it by hand and tune values there. Run this again only when
records are added or removed, and then carry the hand-tuned values over (or tune them here first).

Every record lists every field of its schema, in the order the record class declares them.
"""
import json
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]

TRUCKS = 8
MAPS = 4
LEVELS_PER_MAP = 10
PAINTS, BOARDS, WHEELS = 5, 6, 6

MAP_NAMES = ["Red Quarry", "Sand Pit", "Snow Pass", "Harbour Yard"]
MAP_SLUGS = ["quarry", "sandpit", "snowpass", "harbour"]
MAP_INFO = [
    "Scoop red ore and haul it down the switchbacks.",
    "Soft sand, tight bays and a conveyor that never sleeps.",
    "Clear the pass of snow and keep the trucks rolling.",
    "Containers, garbage and narrow quays by the sea.",
]
TRUCK_NAMES = ["Mule", "Badger", "Ox", "Bison", "Rhino", "Mammoth", "Titan", "Colossus"]
PAINT_COLOURS = [
    [0.95, 0.72, 0.10, 1.0],  # site yellow
    [0.85, 0.20, 0.15, 1.0],  # signal red
    [0.15, 0.45, 0.80, 1.0],  # steel blue
    [0.25, 0.60, 0.25, 1.0],  # field green
    [0.92, 0.92, 0.90, 1.0],  # chalk white
    [0.95, 0.52, 0.12, 1.0],  # hazard orange
]
# Each truck's own first paint, the colour of its icon; its other four follow from the list above.
TRUCK_COLOURS = [
    [0.95, 0.52, 0.12, 1.0],  # orange
    [0.15, 0.45, 0.80, 1.0],  # blue
    [0.85, 0.20, 0.15, 1.0],  # red
    [0.25, 0.60, 0.25, 1.0],  # green
    [0.95, 0.72, 0.10, 1.0],  # yellow
    [0.74, 0.76, 0.79, 1.0],  # silver
    [0.50, 0.30, 0.75, 1.0],  # purple
    [0.95, 0.72, 0.10, 1.0],  # yellow
]


def truck_paints(i):
    own = TRUCK_COLOURS[i]
    return [own] + [c for c in PAINT_COLOURS if c != own][:PAINTS - 1]

PAINT_PRICE, WHEEL_PRICE, BOARD_PRICE, UPGRADE_PRICE = 2000, 3000, 1500, 1000
LEVEL_REWARD_COINS = [500, 800, 1200, 1600, 2000, 2500, 3000, 4000]
LOTTERY_COINS = [100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500, 2000, 3000, 5000, 10000]
LOTTERY_PAINT = "car1_Paint5"  # the first truck's, so that every player can use the prize
LEVEL_REWARD_GOLD = [10, 25, 50]
# Levels whose reward is more than cash: gold, a truck or a map, some with cash beside them. The others pay the cash
# pack of their group of five. A truck or map the player already has gives way to the level's backup cash pack.
LEVEL_REWARDS = {
    3: ["LevelRewardGold1"],
    5: ["LevelRewardCoin1", "LevelRewardGold1"],
    8: ["carUnlock2"],
    10: ["LevelRewardCoin2", "LevelRewardGold2"],
    12: ["sceneUnlock2"],
    15: ["carUnlock3", "LevelRewardCoin3"],
    20: ["LevelRewardGold2", "LevelRewardCoin4"],
    22: ["sceneUnlock3"],
    25: ["carUnlock4", "LevelRewardGold2"],
    30: ["LevelRewardCoin6", "LevelRewardGold3"],
    32: ["sceneUnlock4"],
    35: ["carUnlock5", "LevelRewardCoin7"],
    40: ["carUnlock6", "LevelRewardGold3", "LevelRewardCoin8"],
}

UNLOCK_TYPES = ["Coin", "WatchAd", "CoinAndWatchAd", "Tip", "Lottery", "Gold", "GoldAndCoin", "GoldAndWatchAd"]
ITEM_TYPES = ["Vehicle", "Wheel", "Board", "Paint", "Scene", "CashPack", "GameMode", "LotteryChance", "RemoveAd",
              "LotteryEmpty", "GoldPack"]

records = {}


def add(key, schema, **fields):
    assert key not in records, key
    records[key] = {"schema": schema, **fields}


def user_data():
    # A full tank takes two minutes of held throttle: about one Career run, so the low-fuel warning comes up near its
    # end and a slow run can empty it.
    add("UserData", "UserData", money=2000, gold=10, nowlevel=1, gameOil=100.0, MaxOil=100.0, oilAddTime=120.0,
        oilUseEmptyTime=120.0, nowcar="car1", nowScene="scene1")


# The teaching levels' clocks and star thresholds (Time, then seconds left for 3, 2 and 1 star), from measured runs: the
# test driver, which drives steadily and never misses a turn, wins them in 43, 55, 56 and 55 s (every truck within
# 2 s). Three stars ask for about twice its time, two for three times it (level 1, with its first go at the loader,
# two and a half and four); the clock leaves room for four times it and more.
PLAYED_LEVELS = {1: (240.0, 135, 70, 12), 2: (220.0, 110, 55, 10), 3: (240.0, 130, 70, 12), 4: (220.0, 110, 55, 10)}


def levels():
    for n in range(1, MAPS * LEVELS_PER_MAP + 1):
        map_index = (n - 1) // LEVELS_PER_MAP  # 0-based
        step = (n - 1) % LEVELS_PER_MAP
        time = 150.0 + 15.0 * step + 20.0 * map_index
        # Thresholds are seconds left on the clock: finishing with more time left earns more stars.
        g3, g2, g1 = round(time * 0.45), round(time * 0.25), round(time * 0.05)
        if n in PLAYED_LEVELS:
            time, g3, g2, g1 = PLAYED_LEVELS[n]
        rewards = LEVEL_REWARDS.get(n, [f"LevelRewardCoin{min(8, (n + 4) // 5)}"])
        add(f"level{n}", "LevelData", isunlcok=n == 1, hadRewarded=False, isCompleted=False, unlockMoney=0, hp=100,
            nowStars=0, money=100 + 20 * (n - 1), itemBounsRatio=2 + map_index, weather=map_index, Time=time,
            g3st=float(g3), g2st=float(g2), g1st=float(g1), best=0.0, startFreightTime=0.0, showName=f"Level {n}",
            belongscene=f"scene{map_index + 1}", backupRewardItemKey="LevelRewardCoin1", levelRewardItems=rewards)


def maps():
    for i in range(MAPS):
        n, slug = i + 1, MAP_SLUGS[i]
        add(f"scene{n}", "SceneData", isunlcok=n == 1, isPass=False, money=[0, 20000, 40000, 60000][i],
            watchad=-1 if n == 1 else 1, itemSkin=i, weathIndex=i, completeReward=5000 * n,
            light=[1.0, 1.1, 0.85, 0.95][i], sceneName=slug, icon=f"Icon/scene{n}",
            roadTexture=f"SceneTex/{slug}_road", cliffTexture=f"SceneTex/{slug}_cliff",
            groundTexture=f"SceneTex/{slug}_ground", twoTexture=f"SceneTex/{slug}_two",
            bottomTexture=f"SceneTex/{slug}_bottom", info=MAP_INFO[i], sceneShowName=MAP_NAMES[i],
            showName=f"Map {n}", unLockItem=f"sceneUnlock{n}")


def trucks():
    for i in range(TRUCKS):
        n = i + 1
        car = f"car{n}"
        add(car, "Car", isunlcok=n == 1, nowLevel=0, maxLevel=5, upDateMoney=UPGRADE_PRICE * n,
            speed=50.0 + 2.0 * i, handl=40.0 + 1.0 * i, capacity=10.0 + 2.0 * i, speedAdd=1.0, handlAdd=2.0,
            icon=f"Icon/{car}", toshow=car, unLockItem=f"carUnlock{n}", upgradeItem=f"carUpgrade{n}",
            nowpaint=f"{car}_Paint1", nowwheel=f"{car}_Wheel1", temppaint=f"{car}_Paint1",
            tempwheel=f"{car}_Wheel1", paint_list=[f"{car}_Paint{k}" for k in range(1, PAINTS + 1)],
            wheel_list=[f"{car}_Wheel{k}" for k in range(1, WHEELS + 1)],
            borad_list=[f"{car}_Borad{k}" for k in range(1, BOARDS + 1)], nowLanLevel=0, fullUpdatekey="")


def items():
    white = [1.0, 1.0, 1.0, 1.0]
    for t in range(1, TRUCKS + 1):
        car = f"car{t}"
        for k in range(1, PAINTS + 1):
            # The wheel's paint prize is bought in the garage like any other, through an item of its own.
            unlock = "lotteryPaintUnlock" if f"{car}_Paint{k}" == LOTTERY_PAINT else "carPaintUnlock"
            add(f"{car}_Paint{k}", "Item", isunlcok=k == 1, money=PAINT_PRICE, resouce=f"{car}_Paint{k}",
                icon="Icon/paint", paintcolor=truck_paints(t - 1)[k - 1], unLockItem=unlock)
        for k in range(1, BOARDS + 1):
            add(f"{car}_Borad{k}", "Item", isunlcok=False, money=BOARD_PRICE, resouce=f"Borad{k}",
                icon=f"Borad{k}", paintcolor=white, unLockItem="carBoardUnlock")
        for k in range(1, WHEELS + 1):
            add(f"{car}_Wheel{k}", "Item", isunlcok=k == 1, money=WHEEL_PRICE, resouce=f"Wheel{k}",
                icon=f"Icon/wheel{k}", paintcolor=white, unLockItem="carWheelUnlock")


def unlock_item(key, goodCount, coin, gold, unlockType, itemType, icon, info, firstPurchaseUnlock=""):
    assert unlockType in UNLOCK_TYPES and itemType in ITEM_TYPES, key
    add(key, "UnLockItem", goodCount=goodCount, coin=coin, gold=gold, firstPurchaseUnlock=firstPurchaseUnlock,
        firstPurchaseIcon=icon, info=info, unlockType=unlockType, itemType=itemType)


def unlock_items():
    truck_coin = [0, 15000, 30000, 50000, 80000, 120000, 0, 0]
    truck_gold = [0, 0, 0, 0, 0, 200, 300, 500]
    truck_way = ["Coin", "CoinAndWatchAd", "CoinAndWatchAd", "Coin", "Coin", "GoldAndCoin", "Gold", "Gold"]
    for i in range(TRUCKS):
        n = i + 1
        # The stock of an owned truck is 0 and of a locked one 1: each truck is sold once.
        unlock_item(f"carUnlock{n}", 0 if n == 1 else 1, truck_coin[i], truck_gold[i], truck_way[i], "Vehicle",
                    f"Icon/car{n}", f"{TRUCK_NAMES[i]} truck")
    for i in range(MAPS):
        n = i + 1
        unlock_item(f"sceneUnlock{n}", 0 if n == 1 else 1, [0, 20000, 40000, 60000][i], 0,
                    "Coin" if n == 1 else "CoinAndWatchAd", "Scene", f"Icon/scene{n}", f"{MAP_NAMES[i]} map")
    # Garage prices shared by every truck: never sold out.
    # Each truck's upgrade step costs what its badge counts on (its upDateMoney).
    for n in range(1, TRUCKS + 1):
        unlock_item(f"carUpgrade{n}", -1, UPGRADE_PRICE * n, 0, "Coin", "Vehicle", "Icon/upgrade", "One upgrade step")
    unlock_item("carPaintUnlock", -1, PAINT_PRICE, 0, "Coin", "Paint", "Icon/paint", "A new paint")
    unlock_item("lotteryPaintUnlock", 1, PAINT_PRICE, 0, "Coin", "Paint", "Icon/paint", f"{TRUCK_NAMES[0]} paint")
    unlock_item("carWheelUnlock", -1, WHEEL_PRICE, 0, "Coin", "Wheel", "Icon/wheel", "A new set of wheels")
    unlock_item("careerUnlock", 1, 10000, 0, "CoinAndWatchAd", "GameMode", "Icon/career", "The Career run")
    unlock_item("carBoardUnlock", -1, BOARD_PRICE, 0, "Coin", "Board", "Icon/board", "A new board")
    for i, coins in enumerate(LEVEL_REWARD_COINS):
        unlock_item(f"LevelRewardCoin{i + 1}", -1, coins, 0, "Tip", "CashPack", f"Icon/coins{min(3, i // 3 + 1)}",
                    f"+{coins} coins")
    # A gold pack carries its amount in both fields: the grant pays `gold`, the level screen's animation `coin`.
    for i, gold in enumerate(LEVEL_REWARD_GOLD):
        unlock_item(f"LevelRewardGold{i + 1}", -1, gold, gold, "Tip", "GoldPack", f"Icon/gold{i + 1}", f"+{gold} gold")
    unlock_item("LotteryChanceUnlock", -1, 0, 5, "Lottery", "LotteryChance", "Icon/spin", "Spin again")
    # A cash prize's text is the bare amount: the wheel shows it and the spin screen pays it.
    for i, coins in enumerate(LOTTERY_COINS):
        unlock_item(f"LotteryRewardCoin{i + 1}", -1, coins, 0, "Lottery", "CashPack",
                    f"Icon/coins{min(3, i // 5 + 1)}", f"{coins}")
    unlock_item("removead", 1, 0, 0, "Lottery", "RemoveAd", "Icon/noads", "No ads")
    unlock_item("IgnoreNullUnlockItem", -1, 0, 0, "Lottery", "LotteryEmpty", "Icon/empty", "Nothing")


def kinds():
    for name in UNLOCK_TYPES:
        add(name, "UnlockType", TypeName=name)
    for name in ITEM_TYPES:
        add(name, "ItemType", TypeName=name)


def lottery():
    """Eighteen prizes round the wheel. Only the first spin is forced (1000 coins); limited prizes fall back to cash
    once sold out, and the last prize is unlimited."""
    weights = [12, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1.5, 0.5]
    coins = [(f"LotteryRewardCoin{i + 1}", weights[i], "LotteryRewardCoin1") for i in range(len(LOTTERY_COINS))]
    # Cash, then the specials spread between them, so that neighbouring sectors differ.
    prizes = [coins[0], coins[7], coins[1], ("LotteryChanceUnlock", 6.0, "LotteryRewardCoin1"), coins[2], coins[9],
              ("carUnlock7", 0.2, "LotteryRewardCoin14"), coins[3], coins[11], coins[4],
              ("IgnoreNullUnlockItem", 8.0, "IgnoreNullUnlockItem"), ("lotteryPaintUnlock", 1.0, "LotteryRewardCoin6"),
              coins[13], coins[6],
              ("removead", 0.5, "LotteryRewardCoin5"), coins[8], coins[12], coins[10]]
    forced = {"LotteryRewardCoin8": 0}
    for i, (item, weight, backup) in enumerate(prizes):
        icon = records[item]["firstPurchaseIcon"]
        add(f"Lottery{i + 1}", "Lottery", lotteryListOrder=i + 1, repeatbility=forced.get(item, -1),
            probability=float(weight), showName=records[item]["info"], icon=icon, backupUnlockItemKey=backup,
            info="", unLockItem=item)


def item_keys_header():
    lines = [
        "// Written by art/data/make_game_data.py from the same tables as content/data/game_data.json.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "namespace game {",
        "",
        "/// The key of every record of the game data, named schema + \"_\" + key.",
        "struct ItemKeys {",
    ]
    for key, record in records.items():
        lines.append(f"  static constexpr std::string_view {record['schema']}_{key} = \"{key}\";")
    lines += [
        "",
        "  /// Every key above, in document order.",
        f"  static constexpr std::array<std::string_view, {len(records)}> all = {{",
    ]
    lines += [f"      {records[k]['schema']}_{k}," for k in records]
    lines += ["  };", "};", "", "}  // namespace game", ""]
    return "\n".join(lines)


def dump(data):
    """One record a block and one field a line; lists stay on their field's line."""
    blocks = []
    for key, record in data.items():
        fields = ",\n".join(f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in record.items())
        blocks.append(f"  {json.dumps(key)}: {{\n{fields}\n  }}")
    return "{\n" + ",\n".join(blocks) + "\n}\n"


def main():
    user_data()
    levels()
    maps()
    trucks()
    items()
    unlock_items()
    kinds()
    lottery()
    assert len(records) == 279, len(records)
    out = ROOT / "content/data/game_data.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(dump(records))
    header = ROOT / "src/game/core/data/item_keys.h"
    header.parent.mkdir(parents=True, exist_ok=True)
    header.write_text(item_keys_header())
    subprocess.run(["clang-format", "-i", str(header)], check=True)
    print(f"{len(records)} records")


if __name__ == "__main__":
    main()
