#!/usr/bin/env python3
"""Writes every picture of the game as SVG, and the main atlas index.

    python3 tools/art/generate_art.py [ASSETS_DIR]           write the pictures
    python3 tools/art/generate_art.py [ASSETS_DIR] --check   compare with the files on disk

The names come from the master-data rows (tools/check_content.py) and from the screens' own
names (Images/screen_sprites.txt). Atlas pictures go to Images/Atlases/MainAtlas/, single
pictures to Images/Raw/. Hand-drawn pictures (listed in HAND_DRAWN) are left alone.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))

import battle  # noqa: E402
import characters  # noqa: E402
import collecting_screens  # noqa: E402
import check_content  # noqa: E402
import items  # noqa: E402
import monsters  # noqa: E402
import scenery  # noqa: E402
import ui  # noqa: E402

ATLAS_DIR = 'Images/Atlases/MainAtlas'
RAW_DIR = 'Images/Raw'
ATLAS_INDEX = 'Images/Atlases/MainAtlas.spriteatlas'
SCREEN_NAMES = 'Images/screen_sprites.txt'
HAND_DRAWN = {'icon_friendship_1', 'icon_friendship_2', 'ui_counter_plate', 'icon_coin',
              'icon_popularity', 'icon_gem', 'icon_energy', 'ui_pointer', 'ui_scroll_tile',
              'tab_store', 'tab_making', 'tab_collecting', 'tab_menu',
              'talk_next_arrow', 'story_tiffle_1', 'story_tiffle_2', 'story_bellamy_1', 'story_bellamy_2'}

# Atlas options of the nine-sliced and anchored pictures.
ATLAS_OPTIONS = {
    'ui_window_frame': 'border=30,30,30,30',
    'ui_button_primary': 'border=26,26,26,26', 'ui_button_secondary': 'border=26,26,26,26',
    'ui_button_cancel': 'border=26,26,26,26',
    'ui_plate': 'border=24,24,24,24', 'ui_balloon': 'border=44,46,26,26',
    'ui_gauge_frame': 'border=16,14,16,14', 'ui_gauge_fill': 'border=14,12,14,12',
    'ui_tab_1': 'border=30,10,30,30', 'ui_tab_2': 'border=30,10,30,30',
    'ui_counter_plate': 'border=26,26,26,26', 'ui_time_balloon': 'border=24,24,24,24',
    'ui_cell': 'border=20,20,20,20', 'ui_select_frame': 'border=22,22,22,22', 'ui_lock_cover': 'border=20,20,20,20',
    'ui_price_plate': 'border=14,14,14,14',
    'ui_banner': 'border=30,30,30,30', 'menu_cell': 'border=24,24,24,24', 'menu_cell_cleared': 'border=24,24,24,24',
    'menu_select_frame': 'border=24,24,24,24',
    'battle_hp_frame': 'border=8,8,8,8', 'battle_hp_fill': 'border=7,7,7,7',
    'map_select_frame': 'border=30,30,30,30', 'map_item_slot': 'border=20,20,20,20',
    'quest_guard_button': 'border=40,30,30,30', 'quest_banner_strip': 'border=8,16,8,16',
}


def read_screen_names(root):
    """(atlas names, raw names) the screens ask for, from the names file."""
    atlas, raw = [], []
    path = os.path.join(root, SCREEN_NAMES)
    with open(path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            kind, _, name = line.partition(' ')
            if kind not in ('atlas', 'raw') or not name.strip():
                raise SystemExit('%s:%d: expected "atlas <name>" or "raw <name>"' % (SCREEN_NAMES, n))
            (atlas if kind == 'atlas' else raw).append(name.strip())
    return atlas, raw


def picture(name, rows):
    """The SVG text of a generated picture, or None when no generator draws that name."""
    drawn = collecting_screens.picture(name)
    if drawn is not None:
        return drawn
    p = name.split('_')
    if p[0] == 'chara':
        return characters.walker(characters.CAST[int(p[1])], p[2], int(p[3]))
    if p[0] == 'player':
        return characters.walker(characters.PLAYERS[int(p[1])], p[2], int(p[3]))
    if p[0] == 'adviser':
        return characters.adviser(p[1], int(p[2]))
    if p[0] == 'battler':
        return characters.battler(int(p[1]), p[2], int(p[3]))
    if p[0] == 'monster':
        pose = '_'.join(p[2:])
        return monsters.monster(int(p[1]), rows['monster'][int(p[1])]['category'], pose)
    if p[0] == 'item':
        return items.item(int(p[1]))
    if name.startswith('shop_coin_'):
        return ui.coin(p[2], int(p[3]))
    if name.startswith('shop_pickup_'):
        return ui.pickup(p[2])
    if name.startswith('icon_town_shop_'):
        return ui.town_shop(int(p[3]))
    if name.startswith('making_tool_'):
        return ui.making_tool(int(p[2]))
    if name.startswith('icon_achievement_'):
        return ui.achievement(int(p[2]))
    if name.startswith('icon_badge_'):
        return ui.badge(int(p[2]))
    if name.startswith('icon_interior_'):
        return ui.interior_icon(p[2], int(p[3]))
    if name.startswith('store_table_'):
        return scenery.tables(int(p[2]))
    if name.startswith('store_wall_'):
        return scenery.wall(int(p[2]))
    if name.startswith('store_floor_'):
        return scenery.floor(int(p[2]))
    if name.startswith('store_mat_'):
        return scenery.mat(int(p[2]), p[3])
    if name.startswith('store_furniture_'):
        return scenery.furniture(int(p[2]))
    if name.startswith('shop_bg_'):
        return scenery.shop_bg(int(p[2]))
    if name.startswith('shop_master_'):
        return scenery.shop_master(int(p[2]))
    if name.startswith('dungeon_bg_'):
        return scenery.dungeon_cover(int(p[2])) if p[3] == 'cover' else scenery.dungeon_bg(int(p[2]), int(p[3]))
    if name.startswith('dungeon_box_'):
        return ui.treasure_box(p[2] == 'open')
    if name == 'town_map':
        return scenery.town_map()
    if name.startswith('ui_time_balloon'):
        return scenery.time_balloon('tail' if name.endswith('_tail') else 'body')
    if name.startswith('ending_'):
        return scenery.ending(int(p[1]))
    if name.startswith('story_bg_'):
        return scenery.story_bg('_'.join(p[2:]))
    if name.startswith('critical_'):
        return ui.critical(int(p[1]))
    if name.startswith('emotion_'):
        return ui.emotion(p[1])
    if name.startswith('damage_effect_'):
        return ui.damage_effect(int(p[2]))
    simple = {
        'white_chip': scenery.white_chip, 'ui_dim': ui.dim, 'logo': ui.logo, 'ui_window_frame': ui.window_frame,
        'ui_button_primary': lambda: ui.button('green'), 'ui_button_secondary': lambda: ui.button('sky'),
        'ui_button_cancel': lambda: ui.button('grey'), 'ui_button_close': ui.close_button,
        'ui_tab_1': lambda: ui.tab(False), 'ui_tab_2': lambda: ui.tab(True), 'ui_plate': ui.plate,
        'ui_balloon': ui.balloon, 'ui_gauge_frame': lambda: ui.gauge('frame'),
        'ui_gauge_fill': lambda: ui.gauge('fill'), 'ui_new_mark': ui.new_mark, 'ui_sparkle': ui.sparkle,
        'ui_cell': ui.cell, 'ui_select_frame': ui.select_frame, 'ui_check': ui.check, 'ui_lock_cover': ui.lock_cover,
        'ui_padlock': ui.padlock, 'ui_price_plate': ui.price_plate, 'store_post_box': ui.post_box,
        'store_adviser_balloon': ui.adviser_balloon, 'store_badge_shelf': ui.badge_shelf,
        'ui_banner': ui.banner, 'menu_cell': lambda: ui.menu_cell(False), 'menu_cell_cleared': lambda: ui.menu_cell(True),
        'menu_select_frame': ui.menu_select_frame, 'ui_lock': ui.lock, 'menu_check': ui.menu_check,
        'ui_slider_handle': ui.slider_handle,
    }
    if name in simple:
        return simple[name]()
    if name.startswith('dungeon_ground_'):
        return battle.ground(int(p[2]))
    if name.startswith('shot_'):
        return battle.shot(name[len('shot_'):])
    battle_pictures = {
        'battle_charge_spark': battle.charge_spark, 'battle_shadow': battle.shadow,
        'battle_guard_button': battle.guard_button, 'battle_auto_box': battle.auto_box,
        'battle_auto_tick': battle.auto_tick, 'battle_hp_frame': lambda: battle.hp_gauge('frame'),
        'battle_hp_fill': lambda: battle.hp_gauge('fill'),
    }
    if name in battle_pictures:
        return battle_pictures[name]()
    if name.startswith('effect_fever_'):
        return ui.fever_effect(int(p[2]))
    if name.startswith('effect_rank_up_'):
        return ui.rank_up_effect(int(p[3]))
    return None


def plan(root):
    """{address: text} of every generated file, the atlas index included."""
    checker = check_content.Checker(root)
    problems = checker.check()
    if any('could not be read' in p or 'missing column' in p for p in problems):
        raise SystemExit('\n'.join(problems))
    rows = {'monster': {r['id']: r for r in checker.tables['monster']}}
    atlas, raw = check_content.sprite_names(checker)
    screen_atlas, screen_raw = read_screen_names(root)
    atlas = sorted(set(atlas) | set(screen_atlas))
    raw = sorted(set(raw) | set(screen_raw))
    out, missing = {}, []
    for folder, names in ((ATLAS_DIR, atlas), (RAW_DIR, raw)):
        for name in names:
            if name in HAND_DRAWN:
                continue
            text = picture(name, rows)
            if text is None:
                missing.append(name)
            else:
                out['%s/%s.svg' % (folder, name)] = text
    if missing:
        raise SystemExit('no generator draws: ' + ', '.join(missing))
    lines = ['# The main atlas: pictures looked up by name (SpriteManager.GetAtlasSprite, <sprite> tags).',
             '# Written by tools/art/generate_art.py: one name per line, sorted.',
             'folder ' + ATLAS_DIR]
    lines += [('%s %s' % (n, ATLAS_OPTIONS[n])) if n in ATLAS_OPTIONS else n for n in atlas]
    out[ATLAS_INDEX] = '\n'.join(lines) + '\n'
    return out


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    root = args[0] if args else os.path.join(HERE, '..', '..', 'assets')
    files = plan(root)
    generated_dirs = (ATLAS_DIR, RAW_DIR)
    if '--check' in argv:
        problems = []
        for address, text in sorted(files.items()):
            path = os.path.join(root, address)
            if not os.path.exists(path):
                problems.append('%s: missing (run tools/art/generate_art.py)' % address)
            elif open(path, encoding='utf-8').read() != text:
                problems.append('%s: differs from what the generator writes' % address)
        for folder in generated_dirs:
            d = os.path.join(root, folder)
            for f in sorted(os.listdir(d)) if os.path.isdir(d) else []:
                address = '%s/%s' % (folder, f)
                if address not in files and os.path.splitext(f)[0] not in HAND_DRAWN:
                    problems.append('%s: stale: no generator writes it and HAND_DRAWN in tools/art/generate_art.py '
                                    'does not list it' % address)
        for p in problems:
            print(p)
        print('art check: %d files, %s' % (len(files), '%d problem(s)' % len(problems) if problems else 'all match'))
        return 1 if problems else 0
    for folder in generated_dirs:
        d = os.path.join(root, folder)
        os.makedirs(d, exist_ok=True)
        for f in os.listdir(d):
            if '%s/%s' % (folder, f) not in files and os.path.splitext(f)[0] not in HAND_DRAWN:
                os.remove(os.path.join(d, f))
    for address, text in files.items():
        with open(os.path.join(root, address), 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
    print('wrote %d files' % len(files))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
