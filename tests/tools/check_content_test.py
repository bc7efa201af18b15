#!/usr/bin/env python3
"""Breaks one rule at a time in a copy of the content and expects the content check to name it."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(ROOT, 'tools', 'check_content.py')

# (file, regex to replace on the first matching line, replacement, text the report must contain[, 'every'
# to replace it on every matching line])
CASES = [
    ('MasterData/store_rank_list.asset', r'^7,7,(\d+),\d+,', r'7,7,\1,100000,', 'store_rank_list.asset:8: [popularity]'),
    ('MasterData/store_rank_list.asset', r'^3,3,', '3,4,', '[rank] rank 4 differs from the id 3'),
    ('MasterData/table_stock_list.asset', r'^21,21,\d+,', '21,21,960,', '[stock] stock + 60 exceeds 999'),
    ('MasterData/table_upgrade_list.asset', r'^6,6,6,', '6,6,5,', 'the top level opens all 6 tables'),
    ('MasterData/item_list.asset', r'^(1,1,Dungeon1,[^,]*,[^,]*,\d+,Food,\d+,\d+,\d+,)\d+,', r'\g<1>0,',
     'item_list.asset:2: [bonus_norm] must be at least 1'),
    ('MasterData/item_list.asset', r',HelpSkipTime,', ',Invalid,', '[bonus_category] must be a bonus kind 1 to 7'),
    ('MasterData/item_list.asset', r'^1,1,Dungeon1,', '101,1,Dungeon1,', 'no item 1'),
    ('MasterData/item_list.asset', r'^(2,2,Dungeon1,[^,]*,[^,]*,\d+,Other,)\d+,', r'\g<1>9,',
     '[customer] no customer of category 9'),
    ('MasterData/item_list.asset', r'^(3,3,Dungeon1,[^,]*,[^,]*,\d+,Other,\d+,)\d+,', r'\g<1>x1,',
     'item_list.asset:4: [price] "x1" is not a decimal integer'),
    ('MasterData/item_list.asset', r'^5,5,', '4,5,', 'item_list.asset:6: [id] id 4 is already used on line 5'),
    ('MasterData/letter_list.asset', r',48,150,2,1,0,0$', ',2,150,2,1,0,0', '[item_id] item 2 is made by no recipe'),
    ('MasterData/letter_list.asset', r',48,150,2,1,0,0$', ',48,150,2,1,2,0', 'prerequisites form a cycle'),
    ('MasterData/recipe_list.asset', r'^1,1,1,', '1,9,1,', '[shop_id] no shop 9'),
    ('MasterData/recipe_list.asset', r'^(2,1,2,(?:[^,]*,){7})1,', r'\g<1>48,', 'materials are dungeon drops; item 48'),
    ('MasterData/recipe_list.asset', r'^(9,2,1,(?:[^,]*,){5})0,', r'\g<1>1,', "a shop's first recipe is given"),
    ('MasterData/monster_list.asset', r'^(1,1,Warrior,Mob,Blow1,(?:\d+,){4}[\d.]+,\d+,)\d+,', r'\g<1>300,',
     '[drop_rare] no item 300'),
    ('MasterData/dungeon_stage_list.asset', r'^2,2,', '12,2,', 'the stage of dungeon 2 must carry the id 2'),
    ('MasterData/customer_list.asset', r'^16,16,5', '16,16,6', 'must not be among the passers-by'),
    ('MasterData/customer_message_list.asset', r'^\d+,3,Exit,.*$', '', 'customer 3 has no Exit line', 'every'),
    ('MasterData/interior_list.asset', r'^1,1,WallPaper,0,', '1,1,WallPaper,10,', 'piece number 1 is in use'),
    ('MasterData/achievement_list.asset', r',DungeonClear,1,', ',DungeonClear,99,', 'names no existing row with id 99'),
    ('MasterData/achievement_list.asset', r',NewGamePlusCount,', ',QuestCount,', 'no achievement of category NewGamePlusCount'),
    ('MasterData/badge_list.asset', r'^5,.*$', '', 'no row with id 5'),
    ('MasterData/color_defines.asset', r'^NoStockColor,.*$', 'OtherColor,1,1,1,1', 'no colour "NoStockColor"'),
    ('MasterData/recipe_list.asset', r'^(\d+,\d+,\d+,(?:[^,]*,){5}\d+,)1,', r'\g<1>0,', 'no secret recipe', 'every'),
    ('MasterData/shop_products_list.asset', r'^\d+,3,.*$', '', 'the shop has no product row', 'every'),
    ('MasterData/dungeon_stage_list.asset', r'^(3,3,1,(?:[^,]*,){3}\d+,)1,', r'\g<1>0,',
     'every dungeon fights mobs, a mini-boss and a boss'),
    ('MasterData/spawn_list.asset', r'^\d+,5,MiniBoss,.*$', '', 'dungeon 5 has no MiniBoss monster'),
    ('MasterData/dungeon_stage_list.asset', r'^(4,4,1,(?:[^,]*,){5})1$', r'\g<1>2', '[boss] a second boss'),
    ('MasterData/dungeon_item_list.asset', r'^1,1,1,', '1,2,1,', 'item 1 is not obtained in dungeon 2'),
    ('MasterData/letter_list.asset', r',56,600,3,2,0,0$', ',56,600,3,1,0,0', 'item 56 can first be made at rank 2'),
    ('MasterData/achievement_list.asset', r',EnergyMax,0,\d+,', ',EnergyMax,0,5000,', '5000 can never be reached'),
    ('MasterData/achievement_list.asset', r',MakingSpeed,0,\d+,', ',MakingSpeed,0,90,', '90 can never be reached'),
    ('MasterData/item_list.asset', r',Soldier,1,', ',PartyHp,1,', 'never nine'),
    ('Images/Atlases/MainAtlas.spriteatlas', r'^item_7$', '', 'sprite "item_7" is not in the atlas'),
    ('Images/Atlases/MainAtlas.spriteatlas', r'^folder .*$', 'folder Images/Atlases/Elsewhere',
     'sprite "chara_1_down_1" has no .svg or .png file'),
    ('Images/screen_sprites.txt', r'^atlas ui_tab_2$', 'atlas ui_tab_9', 'sprite "ui_tab_9" is not in the atlas'),
    ('Images/screen_sprites.txt', r'^atlas logo$', 'raw title_card', 'raw image "title_card" has no .png or .svg'),
    ('MasterData/interior_list.asset', r',icon_interior_mat_3$', ',icon_interior_mat_9',
     'sprite "icon_interior_mat_9" is not in the atlas'),
    ('Localization/terms.csv', r'^System/OK,.*$', 'System/OKAY,OK,OK', 'no term "System/OK"'),
    ('Localization/terms.csv', r'^(PlayerSelect/Confirm,[^,]*,)".*"$', r'\g<1>"Shall the shopkeeper be called?"',
     'placeholders [] differ'),
]


def run(assets):
    result = subprocess.run([sys.executable, CHECK, assets], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    code, out = run(os.path.join(ROOT, 'assets'))
    failures = []
    if code != 0:
        failures.append('the game\'s own content fails the check:\n' + out)
    with tempfile.TemporaryDirectory() as tmp:
        for address, pattern, replacement, expected, *every in CASES:
            copy = os.path.join(tmp, 'assets')
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(os.path.join(ROOT, 'assets'), copy)
            path = os.path.join(copy, address)
            with open(path, encoding='utf-8') as f:
                lines = f.read().split('\n')
            hits = [i for i, line in enumerate(lines) if re.search(pattern, line)]
            if not hits:
                failures.append('%s: no line matches %s' % (address, pattern))
                continue
            for i in hits if every else hits[:1]:
                lines[i] = re.sub(pattern, replacement, lines[i], count=1)
            lines = [line for i, line in enumerate(lines) if not (i in hits and line == '')]
            with open(path, 'w', encoding='utf-8', newline='') as f:
                f.write('\n'.join(lines))
            code, out = run(copy)
            if code == 0 or expected not in out:
                failures.append('%s (%s): expected "%s" in:\n%s' % (address, pattern, expected, out))
    for f in failures:
        print(f)
    passed = len(CASES) + 1 - len(failures)
    print('%d passed, %d failed' % (passed, len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
