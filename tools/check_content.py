#!/usr/bin/env python3
"""Checks the game's master data, colour table and localisation terms against the rules the
code relies on.

    python3 tools/check_content.py [ASSETS_DIR]            check; exit 1 on any problem
    python3 tools/check_content.py [ASSETS_DIR] --sprites  list every sprite and raw image the rows name

Every problem is reported as "<file>:<line>: [<column>] <what>".
"""
import csv
import os
import re
import struct
import sys

# ---- enumerations, by member name and number ---------------------------------------------------

ENUMS = {
    'HowToGetType': ['Invalid'] + ['Dungeon%d' % i for i in range(1, 8)] + ['Shop%d' % i for i in range(1, 5)],
    'ItemCategory': ['Invalid', 'Food', 'Equipment', 'Other'],
    'ItemBonusCategory': ['Invalid', 'Energy', 'FeverTime', 'PartyHp', 'PartyAttack', 'HelpSkipTime', 'ItemDrop', 'Soldier'],
    'InteriorCategory': ['Invalid', 'WallPaper', 'Floor', 'Mat', 'Furniture'],
    'CustomerMessageCategory': ['Invalid', 'Enter', 'Buy', 'Exit', 'Called'],
    'MonsterType': ['Warrior', 'Mage', 'Air'],
    'SpawnCategory': ['Invalid', 'Mob', 'MiniBoss', 'Boss'],
    'MonsterAttackEffect': ['Invalid', 'Blow1', 'Scratch1', 'Magic1', 'Blow2', 'Scratch2', 'Magic2'] +
                           ['Boss%d' % i for i in range(1, 8)],
    'SoldierMessageCondition': ['Invalid', 'Always', 'QuestSuccess', 'QuestFailure', 'AllSameSoldiersOver5',
                                'AllSoldiersDead', 'DefeatBossBySkill', 'NoSkillUse', 'Over5SoldiersAndAlive1',
                                'Over2SoldiersAndAliveAll', 'OneSoldier', 'LevelUp', 'SkillLevelUp', 'GuardButton0',
                                'GuardOver10', 'GuardButton30', 'ItemCollectAll', 'ItemCollect5'],
    'AchievementCategory': ['None', 'StoreRank', 'QuestCount', 'MonsterDefeat', 'DungeonClear', 'DungeonItemAll',
                            'ItemBonusAll', 'ItemGetCount', 'SoldierCount', 'SoldierLevel', 'SameSoldier9',
                            'MakingCount', 'ShopFriendshipMax', 'ShopRecipeAll', 'EnergyMax', 'EnergyZero',
                            'MakingSpeed', 'TableCategory', 'CategorySellCount', 'Letter', 'LetterAll', 'TotalSales',
                            'BonusCharacterSellCount', 'TableMax', 'WallPaperAll', 'FloorAll', 'MatAll',
                            'FurnitureAll', 'FeverCount', 'ItemSellCount', 'AllComplete', 'ItemUpgradeAll',
                            'ChallengeModeClear', 'NewGamePlusCount'],
}

# ---- the 25 tables: address and columns ---------------------------------------------------------
# Column kinds: int, float, text, loc (the pair <name>_ja, <name>_en), or an enumeration name.

TABLES = {
    'item': ('MasterData/item_list.asset', [
        ('id', 'int'), ('no', 'int'), ('how_to_get', 'HowToGetType'), ('name', 'loc'), ('rarity', 'int'),
        ('category', 'ItemCategory'), ('customer', 'int'), ('price', 'int'), ('count_to_sell', 'int'),
        ('bonus_norm', 'int'), ('bonus_category', 'ItemBonusCategory'), ('bonus_value', 'int'),
        ('upgrade_dungeon', 'int'), ('material', 'int'), ('description', 'loc')]),
    'recipe': ('MasterData/recipe_list.asset', [
        ('id', 'int'), ('shop_id', 'int'), ('no', 'int'), ('name', 'loc'), ('item_id', 'int'), ('time', 'int'),
        ('price', 'int'), ('friendship', 'int'), ('secret', 'int'),
        ('material_id_1', 'int'), ('material_id_2', 'int'), ('material_id_3', 'int'),
        ('material_amount_1', 'int'), ('material_amount_2', 'int'), ('material_amount_3', 'int')]),
    'soldier': ('MasterData/soldier_list.asset', [
        ('id', 'int'), ('name', 'loc'), ('chara_id', 'int'), ('fee', 'int'), ('hp_base', 'int'), ('hp_grow', 'int'),
        ('attack_base', 'int'), ('attack_grow', 'int'), ('interval', 'float'), ('drop_bonus', 'int'),
        ('advantage_type', 'MonsterType'), ('advantage_rate', 'float'), ('required_rank', 'int')]),
    'soldier_message': ('MasterData/soldier_message_list.asset', [
        ('id', 'int'), ('priority', 'int'), ('soldier_id', 'int'), ('condition_1', 'SoldierMessageCondition'),
        ('condition_2', 'SoldierMessageCondition'), ('message', 'loc')]),
    'shop': ('MasterData/shop_list.asset', [
        ('id', 'int'), ('name', 'loc'), ('master_name', 'loc'), ('chara_id', 'int'), ('rank', 'int')]),
    'shop_message': ('MasterData/shop_message_list.asset', [('id', 'int'), ('shop_id', 'int'), ('message', 'loc')]),
    'shop_materials': ('MasterData/shop_materials_list.asset', [
        ('id', 'int'), ('shop_id', 'int'), ('item_id', 'int'), ('points', 'int')]),
    'shop_products': ('MasterData/shop_products_list.asset', [
        ('id', 'int'), ('shop_id', 'int'), ('item_id', 'int'), ('points', 'int')]),
    'customer': ('MasterData/customer_list.asset', [('id', 'int'), ('chara_id', 'int'), ('category', 'int')]),
    'customer_message': ('MasterData/customer_message_list.asset', [
        ('id', 'int'), ('customer_id', 'int'), ('category', 'CustomerMessageCategory'), ('message', 'loc')]),
    'badge': ('MasterData/badge_list.asset', [
        ('id', 'int'), ('name', 'loc'), ('description', 'loc'), ('multiplier', 'float')]),
    'dungeon': ('MasterData/dungeon_list.asset', [
        ('id', 'int'), ('name', 'loc'), ('unlock_rank', 'int'), ('level', 'int')]),
    'dungeon_stage': ('MasterData/dungeon_stage_list.asset', [
        ('id', 'int'), ('dungeon_id', 'int'), ('stage', 'int'), ('name', 'loc'), ('energy_cost', 'int'),
        ('mob', 'int'), ('mini_boss', 'int'), ('boss', 'int')]),
    'dungeon_item': ('MasterData/dungeon_item_list.asset', [
        ('id', 'int'), ('dungeon_id', 'int'), ('item_id', 'int')] + [('weight_%d' % i, 'int') for i in range(1, 9)]),
    'monster': ('MasterData/monster_list.asset', [
        ('id', 'int'), ('dungeon_id', 'int'), ('type', 'MonsterType'), ('category', 'SpawnCategory'),
        ('attack_effect', 'MonsterAttackEffect'), ('hp', 'int'), ('attack', 'int'), ('hp_challenge', 'int'),
        ('attack_challenge', 'int'), ('interval', 'float'), ('drop_normal', 'int'), ('drop_rare', 'int'),
        ('weight_normal', 'int'), ('weight_rare', 'int')]),
    'spawn': ('MasterData/spawn_list.asset', [
        ('id', 'int'), ('dungeon_id', 'int'), ('category', 'SpawnCategory'), ('monster', 'int'), ('weight', 'int')]),
    'exp': ('MasterData/exp_list.asset', [('id', 'int'), ('level', 'int'), ('next', 'int'), ('total', 'int')]),
    'store_rank': ('MasterData/store_rank_list.asset', [
        ('id', 'int'), ('rank', 'int'), ('sales', 'int'), ('popularity', 'int'), ('title', 'loc')]),
    'table_upgrade': ('MasterData/table_upgrade_list.asset', [
        ('id', 'int'), ('level', 'int'), ('amount', 'int'), ('price', 'int')]),
    'table_stock': ('MasterData/table_stock_list.asset', [
        ('id', 'int'), ('level', 'int'), ('stock', 'int'), ('price', 'int')]),
    'interior': ('MasterData/interior_list.asset', [
        ('id', 'int'), ('no', 'int'), ('category', 'InteriorCategory'), ('price', 'int'), ('name', 'loc'),
        ('rank', 'int'), ('icon_filename', 'text')]),
    'letter': ('MasterData/letter_list.asset', [
        ('id', 'int'), ('letter_customer_id', 'int'), ('title', 'loc'), ('message', 'loc'), ('success', 'loc'),
        ('failure', 'loc'), ('item_id', 'int'), ('money', 'int'), ('popularity', 'int'), ('required_rank', 'int'),
        ('required_letter_1', 'int'), ('required_letter_2', 'int')]),
    'letter_customer': ('MasterData/letter_customer_list.asset', [('id', 'int'), ('name', 'loc'), ('chara_id', 'int')]),
    'achievement': ('MasterData/achievement_list.asset', [
        ('id', 'int'), ('no', 'int'), ('title', 'loc'), ('rank', 'int'), ('open_condition', 'text'),
        ('category', 'AchievementCategory'), ('sub_category', 'int'), ('required_value', 'int'),
        ('description', 'loc')]),
    'cm': ('MasterData/cm_list.asset', [
        ('id', 'int'), ('chara_id', 'int'), ('required_rank', 'int'), ('message', 'loc')]),
}

COLOR_TABLE = 'MasterData/color_defines.asset'
COLOR_NAMES = ['NoStockColor', 'BonusEnabledColor', 'BonusUpgradeGaugeColor']
TERMS = 'Localization/terms.csv'
# Every term a screen asks for, by area: a missing one would show as NULL.
REQUIRED_TERMS = {
    'System': ['OK', 'Cancel', 'Purchase', 'NotEnoughMoney', 'DataTransferComplete', 'DataTransferCompleteContact'],
    'Splash': ['Loading', 'LoadingComplete'],
    'SplashScene': ['RestoredMessage'],
    'PlayerSelect': ['Confirm', 'Action'],
    'Store': ['BgSaleResult'],
    'Fever': ['PutItem'],
    'AutoSet': ['Confirm', 'Action'],
    'AdviserMenuWindow': ['Rank', 'RequiredRank'],
    'TableUpgradeWindow': ['Upgrade', 'Max', 'NotEnoughMoney'],
    'Interior': ['WallPaper', 'Floor', 'Mat', 'Furniture'],
    'InteriorButton': ['RequiredRank'],
    'InteriorListWindow': ['ConfirmPurchase', 'Purchase', 'NotEnoughMoney'],
    'LetterItemListCellButton': ['Confirm', 'Give', 'NoStock'],
    'LetterWindow': ['Complete'],
    'ItemBonus': ['Energy', 'FeverTime', 'PartyHp', 'PartyAttack', 'HelpSkipTime', 'ItemDrop', 'Soldier', 'Get',
        'Upgrade'],
    'Item': ['Popularity1', 'Popularity2', 'Popularity3', 'Popularity4', 'Popularity5', 'Popularity6'],
    'ItemSort': ['New', 'Price', 'PriceDescending', 'Stock', 'No', 'NoDescending', 'Recommendation'],
    'Reward': ['FeverGaugeUp', 'BonusCustomer', 'RareDrop', 'FirstAttack', 'Energy'],
    'Notification': ['Request', 'On', 'Finish', 'SoldOut'],
    'OtherApps': ['Message', 'Action', 'Cancel', 'CancelledMessage'],
    'Tutorial': ['Confirm', 'Action', 'Cancel', 'SkipConfirm', 'Help'],
    'AutoBattle': ['Label', 'AutoCollectLabel'],
    'Collecting': ['AutoCollectUnlocked', 'BonusUpgradeAdded', 'SoldierMaxUp'],
    'CollectingResultWindow': ['ItemSold'],
    'DungeonInformation': ['Level'],
    'DungeonItemButton': ['Rare', 'SuperRare'],
    'PartyMemberListCell': ['RequiredRank'],
    'PartyMemberUpgradeWindow': ['Levelup'],
    'RewardDisplayer': ['RareDrop', 'FirstAttack'],
    'MakingWindow': ['CancelMessage', 'CancelAction', 'CancelCancel', 'LowEnergy', 'SkipTime'],
    'MakingItemListCellButton': ['NoStock'],
    'ShopMakingTimeDisplayer': ['Complete'],
    'Recipe': ['ConfirmPurchase', 'Purchased'],
    'EventSkip': ['Message', 'Action'],
    'MenuSceneManager': ['Rank'],
    'AchievementFilter': ['All', 'Cleared', 'NotCleared'],
    'BookItemNumberKind': ['No', 'Sales'],
    'NewGamePlusWindow': ['StartNewGameMessage', 'StartNewGameAction'],
    'Record': ['TotalSales', 'TotalCustomer', 'TotalSellCount', 'FeverCount', 'QuestCount', 'BossDefeat',
        'HireSoldier', 'SoldierCost', 'MakingCount', 'EnergyBonus', 'MakingBonus', 'FeverBonus', 'SoldierHpBonus',
        'SoldierAttackBonus', 'ItemDropBonus', 'NewGamePlusCount'],
    'HowToPlay': ['Subject1', 'Body1', 'Subject2', 'Body2', 'Subject3', 'Body3', 'Subject4', 'Body4', 'Subject5',
        'Body5', 'Subject6', 'Body6', 'Subject7', 'Body7', 'Subject8', 'Body8'],
    'BonusChanceWindow': ['BadgeSkip'],
    'DataTransferWindow': ['Uploaded', 'UploadFailed', 'Downloaded', 'Overwrite', 'DownloadFailed', 'ConsumeFailed',
        'OverwriteFailed', 'Reboot'],
    'RewardAd': ['Success'],
}

INT32_MIN, INT32_MAX = -2 ** 31, 2 ** 31 - 1
MONEY_MAX = 999_999_999
STOCK_MAX = 999
NEW_GAME_PLUS_STOCK_ADDITION = 60
PARTY_PLACES = 9
# The least content a complete game carries.
MINIMUM_ROWS = {'item': 60, 'recipe': 30, 'letter': 20}
MINIMUM_LETTER_SENDERS = 8
TAP_SKIP_SECONDS = 10
BASE_ENERGY_MAX = 50


class Row(dict):
    """One parsed sheet row: values by column (loc columns as (ja, en)), plus where it came from."""

    def __init__(self, address, line):
        super().__init__()
        self.address = address
        self.line = line


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []
        self.tables = {}

    def fail(self, address, line, column, what):
        where = '%s:%s' % (address, line) if line else address
        self.problems.append('%s: %s%s' % (where, '[%s] ' % column if column else '', what))

    def row_fail(self, row, column, what):
        self.fail(row.address, row.line, column, what)

    # ---- reading -------------------------------------------------------------------------------

    def read_csv(self, address):
        path = os.path.join(self.root, address)
        if not os.path.isfile(path):
            self.fail(address, None, None, 'file is missing')
            return None, []
        try:
            with open(path, encoding='utf-8-sig', newline='') as f:
                text = f.read()
        except UnicodeDecodeError as e:
            self.fail(address, None, None, 'not UTF-8 (%s)' % e)
            return None, []
        records = []
        line = 1
        reader = csv.reader(text.splitlines(keepends=True), strict=True)
        try:
            for record in reader:
                start = line
                line = reader.line_num + 1
                if not record or all(c == '' for c in record) and len(record) <= 1:
                    continue
                records.append((start, record))
        except csv.Error as e:
            self.fail(address, reader.line_num, None, 'malformed CSV: %s' % e)
            return None, []
        if not records:
            self.fail(address, None, None, 'no header row')
            return None, []
        header = records[0][1]
        rows = []
        for start, record in records[1:]:
            if len(record) != len(header):
                self.fail(address, start, None, 'row has %d cells, the header %d' % (len(record), len(header)))
                continue
            rows.append((start, dict(zip(header, record))))
        return header, rows

    def parse_int(self, row, column, cell):
        text = cell.strip()
        if not re.fullmatch(r'[+-]?[0-9]+', text):
            self.row_fail(row, column, '"%s" is not a decimal integer' % cell)
            return 0
        value = int(text)
        if not INT32_MIN <= value <= INT32_MAX:
            self.row_fail(row, column, '%d does not fit a 32-bit integer' % value)
            return 0
        return value

    def parse_float(self, row, column, cell):
        try:
            value = float(cell.strip())
        except ValueError:
            self.row_fail(row, column, '"%s" is not a decimal number' % cell)
            return 0.0
        if value != value or value in (float('inf'), float('-inf')):
            self.row_fail(row, column, '"%s" is not a finite number' % cell)
            return 0.0
        return value

    def parse_enum(self, row, column, cell, enum):
        members = ENUMS[enum]
        text = cell.strip()
        if text in members:
            return text
        if re.fullmatch(r'[+-]?[0-9]+', text):
            number = int(text)
            if 0 <= number < len(members):
                return members[number]
        self.row_fail(row, column, '"%s" is not a member of %s' % (cell, enum))
        return None

    def load_table(self, key):
        address, columns = TABLES[key]
        header, records = self.read_csv(address)
        rows = []
        if header is None:
            self.tables[key] = rows
            return
        expected = []
        for name, kind in columns:
            expected += [name + '_ja', name + '_en'] if kind == 'loc' else [name]
        if header != expected:
            missing = [c for c in expected if c not in header]
            extra = [c for c in header if c not in expected]
            what = 'header differs from the table\'s columns'
            if missing:
                what += '; missing ' + ', '.join(missing)
            if extra:
                what += '; unknown ' + ', '.join(extra)
            if not missing and not extra:
                what += ' (order)'
            self.fail(address, 1, None, what)
            if missing:
                self.tables[key] = rows
                return
        seen = {}
        for line, cells in records:
            row = Row(address, line)
            for name, kind in columns:
                if kind == 'loc':
                    ja, en = cells[name + '_ja'], cells[name + '_en']
                    if not ja.strip():
                        self.row_fail(row, name + '_ja', 'empty text')
                    if not en.strip():
                        self.row_fail(row, name + '_en', 'empty text')
                    row[name] = (ja, en)
                elif kind == 'int':
                    row[name] = self.parse_int(row, name, cells[name])
                elif kind == 'float':
                    row[name] = self.parse_float(row, name, cells[name])
                elif kind == 'text':
                    row[name] = cells[name]
                else:
                    row[name] = self.parse_enum(row, name, cells[name], kind)
            if row['id'] in seen:
                self.row_fail(row, 'id', 'id %d is already used on line %d' % (row['id'], seen[row['id']]))
            else:
                seen[row['id']] = line
            rows.append(row)
        self.tables[key] = rows

    def by_id(self, key):
        return {r['id']: r for r in self.tables[key]}

    # ---- the data rules ------------------------------------------------------------------------

    def check(self):
        for key in TABLES:
            self.load_table(key)
        for key, least in MINIMUM_ROWS.items():
            if len(self.tables[key]) < least:
                self.fail(TABLES[key][0], None, None, '%d rows; a complete game has at least %d' %
                          (len(self.tables[key]), least))
        self.check_store_ranks()
        self.check_tables()
        self.check_items_and_recipes()
        self.check_shops()
        self.check_customers()
        self.check_letters()
        self.check_dungeons()
        self.check_soldiers()
        self.check_interiors()
        self.check_badges()
        self.check_achievements()
        self.check_point_scheme()
        self.check_colors()
        self.check_terms()
        self.check_sprite_files()
        self.check_licenses()
        return self.problems

    def check_licenses(self):
        """Every shipped package has its installed licence notice in the content, as written."""
        import generate_licenses
        for problem in generate_licenses.problems(self.root):
            self.problems.append(problem)

    def check_sprite_files(self):
        """Every picture a row, a screen or the code names has a file the game can load."""
        atlas, raw = sprite_names(self)
        screen_atlas, screen_raw = screen_sprite_names(self)
        code_atlas, code_raw = code_sprite_names(os.path.join(self.root, '..'))
        index = read_atlas_index(self.root)
        for name in unique_names(atlas + screen_atlas + code_atlas):
            if name not in index:
                self.fail(ATLAS_INDEX, None, None, 'sprite "%s" is not in the atlas' % name)
            elif index[name] is None:
                self.fail(ATLAS_INDEX, None, None, 'sprite "%s" has no .svg or .png file' % name)
        for name in unique_names(raw + screen_raw + code_raw):
            base = os.path.join(self.root, 'Images', 'Raw', name[:-4] if name.endswith('.png') else name)
            if not (os.path.isfile(base + '.png') or os.path.isfile(base + '.svg')):
                self.fail('Images/Raw', None, None, 'raw image "%s" has no .png or .svg file' % name)

    def require_ids(self, key, ids, why):
        have = self.by_id(key)
        address = TABLES[key][0]
        for i in ids:
            if i not in have:
                self.fail(address, None, 'id', 'no row with id %d (%s)' % (i, why))

    def check_store_ranks(self):
        rows = self.tables['store_rank']
        self.require_ids('store_rank', range(1, 8), 'one row per store rank 1 to 7')
        ranks = {}
        for r in rows:
            if r['id'] != r['rank']:
                self.row_fail(r, 'rank', 'rank %d differs from the id %d' % (r['rank'], r['id']))
            if not 1 <= r['rank'] <= 7:
                self.row_fail(r, 'rank', 'rank %d is outside 1 to 7' % r['rank'])
            if r['rank'] in ranks:
                self.row_fail(r, 'rank', 'rank %d already has a row' % r['rank'])
            ranks[r['rank']] = r
            if not 0 <= r['popularity'] <= 99_999:
                self.row_fail(r, 'popularity', '%d is outside 0 to 99,999' % r['popularity'])
            if not 0 <= r['sales'] <= MONEY_MAX:
                self.row_fail(r, 'sales', '%d is outside the money range' % r['sales'])
        for rank in range(2, 8):
            if rank in ranks and rank - 1 in ranks:
                a, b = ranks[rank - 1], ranks[rank]
                if b['sales'] < a['sales'] or b['popularity'] < a['popularity']:
                    self.row_fail(b, None, 'rank %d asks for less than rank %d' % (rank, rank - 1))

    def check_tables(self):
        for key, top, value in (('table_upgrade', 6, 'amount'), ('table_stock', 21, 'stock')):
            rows = self.tables[key]
            address = TABLES[key][0]
            levels = {}
            for r in rows:
                if r['level'] in levels:
                    self.row_fail(r, 'level', 'level %d already has a row' % r['level'])
                levels[r['level']] = r
                if not 1 <= r['level'] <= top:
                    self.row_fail(r, 'level', 'level %d is outside 1 to %d' % (r['level'], top))
                if r[value] < 1:
                    self.row_fail(r, value, 'must be at least 1')
                if r['level'] < top and not 0 < r['price'] <= MONEY_MAX:
                    self.row_fail(r, 'price', 'the step to the next level needs a price within the money range')
            for level in range(1, top + 1):
                if level not in levels:
                    self.fail(address, None, 'level', 'no row for level %d' % level)
            previous = None
            for level in range(1, top + 1):
                if level in levels:
                    if previous is not None and levels[level][value] < previous:
                        self.row_fail(levels[level], value, 'smaller than the level below')
                    previous = levels[level][value]
        for r in self.tables['table_upgrade']:
            if r['amount'] > 6:
                self.row_fail(r, 'amount', 'the store has only 6 sales tables')
            if r['level'] == 6 and r['amount'] != 6:
                self.row_fail(r, 'amount', 'the top level opens all 6 tables')
        for r in self.tables['table_stock']:
            if r['stock'] + NEW_GAME_PLUS_STOCK_ADDITION > STOCK_MAX:
                self.row_fail(r, 'stock', 'stock + %d exceeds %d' % (NEW_GAME_PLUS_STOCK_ADDITION, STOCK_MAX))

    def check_items_and_recipes(self):
        items = self.by_id('item')
        shops = self.by_id('shop')
        dungeons = self.by_id('dungeon')
        recipes = self.tables['recipe']
        customers = {r['category'] for r in self.tables['customer']}
        if 1 not in items:
            self.fail(TABLES['item'][0], None, 'id', 'no item 1 (a new game gives 5 of it)')
        categories, how_to_get, bonus = set(), set(), set()
        soldier_bonus = 0
        for r in self.tables['item']:
            if r['id'] < 1:
                self.row_fail(r, 'id', 'item ids start at 1 (0 is the blank item)')
            if r['bonus_norm'] < 1:
                self.row_fail(r, 'bonus_norm', 'must be at least 1')
            if r['bonus_category'] in (None, 'Invalid'):
                self.row_fail(r, 'bonus_category', 'must be a bonus kind 1 to 7')
            if r['how_to_get'] in (None, 'Invalid'):
                self.row_fail(r, 'how_to_get', 'must name a dungeon or a town shop')
            if r['category'] in (None, 'Invalid'):
                self.row_fail(r, 'category', 'must be Food, Equipment or Other')
            if r['customer'] not in customers:
                self.row_fail(r, 'customer', 'no customer of category %d' % r['customer'])
            if r['customer'] == 6:
                self.row_fail(r, 'customer', 'category 6 is the bonus customer')
            if not 1 <= r['price'] <= MONEY_MAX:
                self.row_fail(r, 'price', 'outside 1 to 999,999,999')
            if r['count_to_sell'] < 1:
                self.row_fail(r, 'count_to_sell', 'must be at least 1')
            if r['bonus_value'] < 1:
                self.row_fail(r, 'bonus_value', 'must be at least 1')
            if r['upgrade_dungeon'] != 0 and r['upgrade_dungeon'] not in dungeons:
                self.row_fail(r, 'upgrade_dungeon', 'no dungeon %d' % r['upgrade_dungeon'])
            categories.add(r['category'])
            how_to_get.add(r['how_to_get'])
            bonus.add(r['bonus_category'])
            if r['bonus_category'] == 'Soldier':
                soldier_bonus += r['bonus_value']
        address = TABLES['item'][0]
        for member in ENUMS['ItemCategory'][1:]:
            if member not in categories:
                self.fail(address, None, 'category', 'no item of category %s' % member)
        for member in ENUMS['HowToGetType'][1:]:
            if member not in how_to_get:
                self.fail(address, None, 'how_to_get', 'no item obtained from %s' % member)
        for member in ENUMS['ItemBonusCategory'][1:]:
            if member not in bonus:
                self.fail(address, None, 'bonus_category', 'no item with the %s bonus' % member)
        party = 1 + len(dungeons) + soldier_bonus
        if party > PARTY_PLACES:
            self.fail(address, None, 'bonus_value',
                      'the party limit can reach %d, more than the %d places of the battle' % (party, PARTY_PLACES))

        products = {}
        for r in recipes:
            if r['shop_id'] not in shops:
                self.row_fail(r, 'shop_id', 'no shop %d' % r['shop_id'])
            if r['item_id'] not in items:
                self.row_fail(r, 'item_id', 'no item %d' % r['item_id'])
            elif r['shop_id'] in shops and items[r['item_id']]['how_to_get'] != 'Shop%d' % r['shop_id']:
                self.row_fail(r, 'item_id', 'item %d is not obtained from shop %d' % (r['item_id'], r['shop_id']))
            if r['item_id'] in products:
                self.row_fail(r, 'item_id', 'item %d is already made by recipe %d' % (r['item_id'], products[r['item_id']]))
            products.setdefault(r['item_id'], r['id'])
            if r['time'] < 1:
                self.row_fail(r, 'time', 'must be at least 1 second')
            if not 0 <= r['price'] <= MONEY_MAX:
                self.row_fail(r, 'price', 'outside the money range')
            if not 0 <= r['friendship'] <= 4:
                self.row_fail(r, 'friendship', 'outside 0 to 4')
            if r['secret'] not in (0, 1):
                self.row_fail(r, 'secret', 'use 1 for a secret recipe, 0 otherwise')
            materials = 0
            for slot in (1, 2, 3):
                mid, amount = r['material_id_%d' % slot], r['material_amount_%d' % slot]
                if mid == 0:
                    if amount != 0:
                        self.row_fail(r, 'material_amount_%d' % slot, 'an empty slot takes no amount')
                    continue
                materials += 1
                if mid not in items:
                    self.row_fail(r, 'material_id_%d' % slot, 'no item %d' % mid)
                elif mid == r['item_id']:
                    self.row_fail(r, 'material_id_%d' % slot, 'a recipe cannot use its own product')
                elif not str(items[mid]['how_to_get']).startswith('Dungeon'):
                    self.row_fail(r, 'material_id_%d' % slot, 'materials are dungeon drops; item %d is not' % mid)
                if amount < 1:
                    self.row_fail(r, 'material_amount_%d' % slot, 'a material needs an amount of at least 1')
            if materials == 0:
                self.row_fail(r, 'material_id_1', 'a recipe needs at least one material')
        for r in self.tables['item']:
            if str(r['how_to_get']).startswith('Shop') and r['id'] not in products:
                self.row_fail(r, 'how_to_get', 'a shop item that no recipe makes')
        for shop in self.tables['shop']:
            mine = [r for r in recipes if r['shop_id'] == shop['id']]
            if not mine:
                self.row_fail(shop, 'id', 'the shop has no recipe')
            elif mine[0]['secret'] == 1 or mine[0]['friendship'] != 0:
                self.row_fail(mine[0], 'secret', 'a shop\'s first recipe is given on a new game: '
                              'it must be an ordinary recipe open from friendship 0')
            elif len(mine) < 2:
                self.row_fail(shop, 'id', 'the shop has only its free recipe; a shop needs several')
        if not any(r['secret'] == 1 for r in recipes):
            self.fail(TABLES['recipe'][0], None, 'secret', 'no secret recipe (the top rank opens them)')

    def check_shops(self):
        self.require_ids('shop', range(1, 5), 'the town shops 1 to 4')
        for r in self.tables['shop']:
            if not 1 <= r['rank'] <= 7:
                self.row_fail(r, 'rank', 'outside 1 to 7')
        lines = {r['shop_id'] for r in self.tables['shop_message']}
        shops = self.by_id('shop')
        for r in self.tables['shop_message']:
            if r['shop_id'] not in shops:
                self.row_fail(r, 'shop_id', 'no shop %d' % r['shop_id'])
        for r in self.tables['shop']:
            if r['id'] not in lines:
                self.row_fail(r, 'id', 'the shopkeeper has no line')

    def check_customers(self):
        self.require_ids('customer', range(1, 17), 'passers-by are drawn from 1 to 16')
        bonus = [r for r in self.tables['customer'] if r['category'] == 6]
        if not bonus:
            self.fail(TABLES['customer'][0], None, 'category', 'no bonus customer (category 6)')
        for r in bonus:
            if 1 <= r['id'] <= 16:
                self.row_fail(r, 'id', 'the bonus customer must not be among the passers-by 1 to 16')
        customers = self.by_id('customer')
        said = set()
        for r in self.tables['customer_message']:
            if r['customer_id'] not in customers:
                self.row_fail(r, 'customer_id', 'no customer %d' % r['customer_id'])
            if r['category'] == 'Invalid':
                self.row_fail(r, 'category', 'a line needs a category')
            said.add((r['customer_id'], r['category']))
        for r in self.tables['customer']:
            for category in ENUMS['CustomerMessageCategory'][1:]:
                if (r['id'], category) not in said:
                    self.row_fail(r, 'id', 'customer %d has no %s line' % (r['id'], category))

    def check_letters(self):
        letters = self.by_id('letter')
        senders = self.by_id('letter_customer')
        items = self.by_id('item')
        products = {r['item_id'] for r in self.tables['recipe']}
        for r in self.tables['letter']:
            if r['letter_customer_id'] not in senders:
                self.row_fail(r, 'letter_customer_id', 'no sender %d' % r['letter_customer_id'])
            if r['item_id'] not in items:
                self.row_fail(r, 'item_id', 'no item %d' % r['item_id'])
            elif r['item_id'] not in products:
                self.row_fail(r, 'item_id', 'item %d is made by no recipe' % r['item_id'])
            if not 0 <= r['money'] <= MONEY_MAX:
                self.row_fail(r, 'money', 'outside the money range')
            if not 0 <= r['popularity'] <= 99_999:
                self.row_fail(r, 'popularity', 'outside 0 to 99,999')
            if not 1 <= r['required_rank'] <= 7:
                self.row_fail(r, 'required_rank', 'outside 1 to 7')
            for slot in (1, 2):
                other = r['required_letter_%d' % slot]
                if other == 0:
                    continue
                if other == r['id']:
                    self.row_fail(r, 'required_letter_%d' % slot, 'a letter cannot require itself')
                elif other not in letters:
                    self.row_fail(r, 'required_letter_%d' % slot, 'no letter %d' % other)
                elif letters[other]['required_rank'] > r['required_rank']:
                    self.row_fail(r, 'required_letter_%d' % slot,
                                  'letter %d needs a higher rank than this one' % other)
        # prerequisites must not go round in a circle
        state = {}

        def visit(lid, path):
            if state.get(lid) == 'done' or lid not in letters:
                return
            if state.get(lid) == 'open':
                row = letters[lid]
                self.row_fail(row, 'required_letter_1', 'prerequisites form a cycle: %s' %
                              ' -> '.join(str(p) for p in path + [lid]))
                return
            state[lid] = 'open'
            for slot in (1, 2):
                other = letters[lid]['required_letter_%d' % slot]
                if other:
                    visit(other, path + [lid])
            state[lid] = 'done'

        for lid in letters:
            visit(lid, [])
        writing = {r['letter_customer_id'] for r in self.tables['letter'] if r['letter_customer_id'] in senders}
        if len(writing) < MINIMUM_LETTER_SENDERS:
            self.fail(TABLES['letter'][0], None, 'letter_customer_id', 'letters come from %d senders; the story needs '
                      'at least %d' % (len(writing), MINIMUM_LETTER_SENDERS))
        # a letter asks only for what the player can make by the rank that brings it
        for r in self.tables['letter']:
            if r['item_id'] in items:
                rank = self.item_rank(r['item_id'])
                if rank is not None and rank > r['required_rank']:
                    self.row_fail(r, 'required_rank', 'item %d can first be made at rank %d' % (r['item_id'], rank))

    def item_rank(self, item_id, seen=()):
        """The lowest store rank at which the item can be had: its dungeon's, or its recipe's shop, its
        materials and, for a secret recipe, the top rank. None when it cannot be had at all."""
        item = self.by_id('item').get(item_id)
        if item is None or item_id in seen:
            return None
        how = str(item['how_to_get'])
        if how.startswith('Dungeon'):
            dungeon = self.by_id('dungeon').get(int(how[len('Dungeon'):]))
            return dungeon['unlock_rank'] if dungeon else None
        if not how.startswith('Shop'):
            return None
        recipe = next((x for x in self.tables['recipe'] if x['item_id'] == item_id), None)
        shop = self.by_id('shop').get(recipe['shop_id']) if recipe else None
        if shop is None:
            return None
        rank = 7 if recipe['secret'] == 1 else shop['rank']
        for slot in (1, 2, 3):
            material = recipe['material_id_%d' % slot]
            if material:
                need = self.item_rank(material, seen + (item_id,))
                if need is None:
                    return None
                rank = max(rank, need)
        return rank

    def check_dungeons(self):
        dungeons = self.by_id('dungeon')
        items = self.by_id('item')
        monsters = self.by_id('monster')
        self.require_ids('dungeon', range(1, 8), 'the dungeons 1 to 7')
        for r in self.tables['dungeon']:
            if not 1 <= r['unlock_rank'] <= 7:
                self.row_fail(r, 'unlock_rank', 'outside 1 to 7')
        stages = {}
        for r in self.tables['dungeon_stage']:
            if r['dungeon_id'] not in dungeons:
                self.row_fail(r, 'dungeon_id', 'no dungeon %d' % r['dungeon_id'])
            stages.setdefault(r['dungeon_id'], []).append(r)
            for column in ('mob', 'mini_boss', 'boss'):
                if r[column] < 0:
                    self.row_fail(r, column, 'a count cannot be negative')
            if r['mob'] + r['mini_boss'] + r['boss'] < 1:
                self.row_fail(r, 'mob', 'the stage fights no monster')
            if r['boss'] < 1:
                self.row_fail(r, 'boss', 'a quest ends with its boss: the stage needs one')
            elif r['boss'] > 1:
                self.row_fail(r, 'boss', 'a second boss would start a box whose items die with its battle: one boss only')
        for d in self.tables['dungeon']:
            mine = stages.get(d['id'], [])
            if len(mine) != 1:
                self.row_fail(d, 'id', 'dungeon %d has %d stage rows; the quests expect exactly one' % (d['id'], len(mine)))
            if mine and mine[0]['id'] != d['id']:
                self.row_fail(mine[0], 'id', 'the stage of dungeon %d must carry the id %d' % (d['id'], d['id']))
        ids = sorted(monsters)
        if ids != list(range(1, len(ids) + 1)):
            self.fail(TABLES['monster'][0], None, 'id', 'monster ids must run 1 to %d without gaps' % len(ids))
        for r in self.tables['monster']:
            if r['dungeon_id'] not in dungeons:
                self.row_fail(r, 'dungeon_id', 'no dungeon %d' % r['dungeon_id'])
            if r['category'] in (None, 'Invalid'):
                self.row_fail(r, 'category', 'must be Mob, MiniBoss or Boss')
            for column in ('hp', 'attack', 'hp_challenge', 'attack_challenge'):
                if r[column] < 1:
                    self.row_fail(r, column, 'must be at least 1')
            if r['interval'] <= 0:
                self.row_fail(r, 'interval', 'must be above 0')
            if r['drop_normal'] not in items:
                self.row_fail(r, 'drop_normal', 'no item %d' % r['drop_normal'])
            if r['drop_rare'] != 0 and r['drop_rare'] not in items:
                self.row_fail(r, 'drop_rare', 'no item %d' % r['drop_rare'])
            if r['weight_normal'] < 0 or r['weight_rare'] < 0:
                self.row_fail(r, 'weight_normal', 'weights cannot be negative')
            if r['weight_normal'] + r['weight_rare'] < 1:
                self.row_fail(r, 'weight_normal', 'the drops need some weight')
        spawns = {}
        for r in self.tables['spawn']:
            if r['dungeon_id'] not in dungeons:
                self.row_fail(r, 'dungeon_id', 'no dungeon %d' % r['dungeon_id'])
            if r['monster'] not in monsters:
                self.row_fail(r, 'monster', 'no monster %d' % r['monster'])
            elif monsters[r['monster']]['category'] != r['category']:
                self.row_fail(r, 'category', 'monster %d is a %s' % (r['monster'], monsters[r['monster']]['category']))
            if r['weight'] < 1:
                self.row_fail(r, 'weight', 'must be at least 1')
            spawns.setdefault(r['dungeon_id'], []).append(r)
        for d in self.tables['dungeon']:
            mine = spawns.get(d['id'], [])
            for category in ENUMS['SpawnCategory'][1:]:
                if not any(s['category'] == category for s in mine):
                    self.row_fail(d, 'id', 'dungeon %d has no %s monster among its spawn rows' % (d['id'], category))
            for stage in stages.get(d['id'], []):
                for column in ('mob', 'mini_boss'):
                    if stage[column] < 1:
                        self.row_fail(stage, column, 'every dungeon fights mobs, a mini-boss and a boss')
                for column, category in (('mob', 'Mob'), ('mini_boss', 'MiniBoss'), ('boss', 'Boss')):
                    if stage[column] > 0 and not any(s['category'] == category for s in mine):
                        self.row_fail(stage, column, 'dungeon %d has no %s spawn row' % (d['id'], category))
            if mine:
                last = monsters.get(mine[-1]['monster'])
                if last and last['drop_rare'] == 0:
                    self.row_fail(mine[-1], 'monster', 'the dungeon\'s last spawn row gives the treasure box its '
                                                      'first items: its monster needs a rare drop')
        # every dungeon item drops in its own dungeon
        drops = {}
        for d_id, rows in spawns.items():
            for s in rows:
                m = monsters.get(s['monster'])
                if m:
                    drops.setdefault(d_id, set()).update({m['drop_normal'], m['drop_rare']})
        for r in self.tables['item']:
            htg = str(r['how_to_get'])
            if htg.startswith('Dungeon'):
                d_id = int(htg[len('Dungeon'):])
                if r['id'] not in drops.get(d_id, set()):
                    self.row_fail(r, 'how_to_get', 'no monster of dungeon %d drops it' % d_id)
        for r in self.tables['dungeon_item']:
            if r['dungeon_id'] not in dungeons:
                self.row_fail(r, 'dungeon_id', 'no dungeon %d' % r['dungeon_id'])
            if r['item_id'] not in items:
                self.row_fail(r, 'item_id', 'no item %d' % r['item_id'])
            elif str(items[r['item_id']]['how_to_get']) != 'Dungeon%d' % r['dungeon_id']:
                self.row_fail(r, 'item_id', 'item %d is not obtained in dungeon %d' % (r['item_id'], r['dungeon_id']))
            for n in range(1, 9):
                if r['weight_%d' % n] < 0:
                    self.row_fail(r, 'weight_%d' % n, 'weights cannot be negative')
        for d in self.tables['dungeon']:
            if not any(r['dungeon_id'] == d['id'] for r in self.tables['dungeon_item']):
                self.row_fail(d, 'id', 'dungeon %d has no row in %s' % (d['id'], TABLES['dungeon_item'][0]))

    def check_soldiers(self):
        self.require_ids('soldier', range(1, 4), 'the talk events name soldiers 1 to 3')
        soldiers = self.by_id('soldier')
        for r in self.tables['soldier']:
            if not 1 <= r['required_rank'] <= 7:
                self.row_fail(r, 'required_rank', 'outside 1 to 7')
            if r['interval'] <= 0:
                self.row_fail(r, 'interval', 'must be above 0')
            if r['fee'] < 0:
                self.row_fail(r, 'fee', 'cannot be negative')
            if r['hp_base'] + r['hp_grow'] < 1:
                self.row_fail(r, 'hp_base', 'a soldier needs hit points')
        if not any(r['required_rank'] <= 1 for r in self.tables['soldier']):
            self.fail(TABLES['soldier'][0], None, 'required_rank', 'no soldier can be hired at rank 1')
        exp = self.tables['exp']
        for n, r in enumerate(exp, start=1):
            if r['id'] != r['level']:
                self.row_fail(r, 'level', 'the level must equal the id')
            if r['level'] != n:
                self.row_fail(r, 'level', 'levels must run 1, 2, 3 ... in sheet order')
            if n < len(exp) and r['next'] < 1:
                self.row_fail(r, 'next', 'a level below the top needs a level-up price')
        if not exp:
            self.fail(TABLES['exp'][0], None, None, 'no levels')
        messages = self.tables['soldier_message']
        for r in messages:
            if r['soldier_id'] not in soldiers:
                self.row_fail(r, 'soldier_id', 'no soldier %d' % r['soldier_id'])
        for s in self.tables['soldier']:
            mine = [r for r in messages if r['soldier_id'] == s['id']]
            for outcome in ('QuestSuccess', 'QuestFailure'):
                if not any({r['condition_1'], r['condition_2']} <= {'Always', outcome} for r in mine):
                    self.row_fail(s, 'id', 'soldier %d has no line that any %s can pick' % (s['id'], outcome))

    def check_interiors(self):
        numbers = {}
        for r in self.tables['interior']:
            if r['category'] in (None, 'Invalid'):
                self.row_fail(r, 'category', 'must be WallPaper, Floor, Mat or Furniture')
                continue
            mine = numbers.setdefault(r['category'], {})
            if r['no'] in mine:
                self.row_fail(r, 'no', 'number %d is already used in %s' % (r['no'], r['category']))
            mine[r['no']] = r
            if not 1 <= r['rank'] <= 7:
                self.row_fail(r, 'rank', 'outside 1 to 7')
            if not r['icon_filename'].strip():
                self.row_fail(r, 'icon_filename', 'empty')
            if r['price'] > MONEY_MAX:
                self.row_fail(r, 'price', 'outside the money range')
        for category in ENUMS['InteriorCategory'][1:]:
            mine = numbers.get(category, {})
            if len(mine) < 5:
                self.fail(TABLES['interior'][0], None, 'category', '%s has fewer than 5 pieces' % category)
            if 1 not in mine:
                self.fail(TABLES['interior'][0], None, 'no', '%s has no piece number 1 (a new store shows it)' % category)
            elif mine[1]['price'] > 0 or mine[1]['rank'] != 1:
                self.row_fail(mine[1], 'price', 'piece number 1 is in use from the start: price 0 and rank 1')

    def check_badges(self):
        self.require_ids('badge', range(1, 7), 'the six badges')
        for r in self.tables['badge']:
            if not 1 <= r['id'] <= 7:
                self.row_fail(r, 'id', 'a badge id is its category, 1 to 7')
            if r['multiplier'] <= 0:
                self.row_fail(r, 'multiplier', 'must be above 0')
            if r['id'] in (3,) and r['multiplier'] < 1:
                self.row_fail(r, 'multiplier', 'the drop counts truncate it: below 1 would drop nothing')

    def check_achievements(self):
        rows = self.tables['achievement']
        dungeons, items = self.by_id('dungeon'), self.by_id('item')
        soldiers, shops, letters = self.by_id('soldier'), self.by_id('shop'), self.by_id('letter')
        stages = self.by_id('dungeon_stage')
        recipes = self.tables['recipe']
        interiors = self.tables['interior']
        max_level = self.tables['exp'][-1]['level'] if self.tables['exp'] else 0
        category_names = {n: name for n, name in enumerate(ENUMS['ItemCategory'])}

        # What the first playthrough can reach: every open achievement must be, since New Game+
        # waits for them all. Bonuses there have the multiplier 1 and can all be upgraded.
        def first_game_bonus(kind):
            total = 0
            for i in items.values():
                if i['bonus_category'] == kind:
                    total += i['bonus_value'] * (2 if i['upgrade_dungeon'] else 1)
            return total

        making = next((b['multiplier'] for b in self.tables['badge'] if b['id'] == 5), 1.0)
        energy_max = int(float32(float32(BASE_ENERGY_MAX + first_game_bonus('Energy')) * float32(making)))
        party_max = 1 + len(dungeons) + sum(i['bonus_value'] for i in items.values() if i['bonus_category'] == 'Soldier')
        present = {r['category'] for r in rows}
        for member in ENUMS['AchievementCategory'][1:]:
            if member not in present:
                self.fail(TABLES['achievement'][0], None, 'category', 'no achievement of category %s' % member)
        names = {'DungeonClear': stages, 'DungeonItemAll': dungeons, 'ChallengeModeClear': dungeons,
                 'ItemGetCount': items, 'ItemSellCount': items, 'SoldierLevel': soldiers, 'SameSoldier9': soldiers,
                 'ShopFriendshipMax': shops, 'ShopRecipeAll': shops, 'Letter': letters}
        nos = set()
        for r in rows:
            c, sub, need = r['category'], r['sub_category'], r['required_value']
            if c in (None, 'None'):
                self.row_fail(r, 'category', 'an achievement needs a condition')
                continue
            if r['no'] in nos:
                self.row_fail(r, 'no', 'number %d is already used' % r['no'])
            nos.add(r['no'])
            if r['open_condition'] not in ('0', '1', '2'):
                self.row_fail(r, 'open_condition', 'use 1 (shown), 2 (secret) or 0 (hidden until cleared)')
            if need < 1:
                self.row_fail(r, 'required_value', 'must be at least 1')
            if c in names and sub not in names[c]:
                self.row_fail(r, 'sub_category', '%s names no existing row with id %d' % (c, sub))
            if c == 'CategorySellCount' and not 0 <= sub <= 3:
                self.row_fail(r, 'sub_category', 'an item category 0 to 3')
            if c == 'TableCategory' and not 1 <= sub <= 3:
                self.row_fail(r, 'sub_category', 'an item category 1 to 3')
            limits = {'StoreRank': 7, 'ShopFriendshipMax': 4, 'SoldierLevel': max_level}
            for flag in ('DungeonClear', 'DungeonItemAll', 'ItemBonusAll', 'SameSoldier9', 'EnergyZero', 'TableCategory',
                         'Letter', 'LetterAll', 'TableMax', 'AllComplete', 'ItemUpgradeAll', 'ChallengeModeClear'):
                limits[flag] = 1
            for category, interior in (('WallPaperAll', 'WallPaper'), ('FloorAll', 'Floor'), ('MatAll', 'Mat'),
                                       ('FurnitureAll', 'Furniture')):
                limits[category] = sum(1 for i in interiors if i['category'] == interior)
            if c == 'ShopRecipeAll':
                limits[c] = sum(1 for x in recipes if x['shop_id'] == sub)
            limits['EnergyMax'] = energy_max
            limits['MakingSpeed'] = TAP_SKIP_SECONDS + first_game_bonus('HelpSkipTime')
            if c == 'TableCategory' and sum(1 for i in items.values() if i['category'] == category_names.get(sub)) < 6:
                self.row_fail(r, 'sub_category', 'six different items of that category are needed for six tables')
            if c == 'SameSoldier9' and party_max < 9:
                self.row_fail(r, 'category', 'the party can hold only %d soldiers, never nine' % party_max)
            if c in limits and need > limits[c]:
                self.row_fail(r, 'required_value', '%d can never be reached (at most %d)' % (need, limits[c]))
            if c == 'NewGamePlusCount' and r['open_condition'] != '2':
                self.row_fail(r, 'open_condition', 'New Game+ needs every open achievement cleared, '
                                                   'so this one must be secret')

    def check_point_scheme(self):
        shops, items = self.by_id('shop'), self.by_id('item')
        for shop in self.tables['shop']:
            for key, what in (('shop_materials', 'material'), ('shop_products', 'product')):
                if not any(r['shop_id'] == shop['id'] for r in self.tables[key]):
                    self.row_fail(shop, 'id', 'the shop has no %s row (%s)' % (what, TABLES[key][0]))
        for key in ('shop_materials', 'shop_products'):
            for r in self.tables[key]:
                if r['shop_id'] not in shops:
                    self.row_fail(r, 'shop_id', 'no shop %d' % r['shop_id'])
                if r['item_id'] not in items:
                    self.row_fail(r, 'item_id', 'no item %d' % r['item_id'])
                if r['points'] < 1:
                    self.row_fail(r, 'points', 'must be at least 1')
        for r in self.tables['cm']:
            if not 1 <= r['required_rank'] <= 7:
                self.row_fail(r, 'required_rank', 'outside 1 to 7')

    def check_colors(self):
        header, rows = self.read_csv(COLOR_TABLE)
        if header is None:
            return
        if header != ['Name', 'R', 'G', 'B', 'A']:
            self.fail(COLOR_TABLE, 1, None, 'the header must be Name,R,G,B,A')
            return
        names = set()
        for line, cells in rows:
            row = Row(COLOR_TABLE, line)
            if not cells['Name'].strip():
                self.row_fail(row, 'Name', 'empty')
            names.add(cells['Name'])
            for channel in 'RGBA':
                value = self.parse_float(row, channel, cells[channel])
                if not 0.0 <= value <= 1.0:
                    self.row_fail(row, channel, 'a channel runs 0 to 1')
        for name in COLOR_NAMES:
            if name not in names:
                self.fail(COLOR_TABLE, None, 'Name', 'no colour "%s"' % name)

    def check_terms(self):
        header, rows = self.read_csv(TERMS)
        if header is None:
            return
        if header != ['Key', 'Japanese', 'English']:
            self.fail(TERMS, 1, None, 'the header must be Key,Japanese,English')
            return
        seen = {}
        for line, cells in rows:
            row = Row(TERMS, line)
            key = cells['Key']
            if not re.fullmatch(r'[A-Za-z][A-Za-z0-9]*/[A-Za-z0-9_]+', key):
                self.row_fail(row, 'Key', '"%s" is not of the form Area/Key' % key)
            if key in seen:
                self.row_fail(row, 'Key', '"%s" is already defined on line %d' % (key, seen[key]))
            seen[key] = line
            placeholders = []
            for language in ('Japanese', 'English'):
                text = cells[language]
                if not text.strip():
                    self.row_fail(row, language, 'empty text (it would show as NULL)')
                try:
                    placeholders.append(format_placeholders(text))
                except ValueError as e:
                    self.row_fail(row, language, str(e))
                    placeholders.append(None)
            if None not in placeholders and placeholders[0] != placeholders[1]:
                self.row_fail(row, 'English', 'placeholders %s differ from the Japanese %s' %
                              (sorted(placeholders[1]), sorted(placeholders[0])))
        for area, names in REQUIRED_TERMS.items():
            for name in names:
                if area + '/' + name not in seen:
                    self.fail(TERMS, None, 'Key', 'no term "%s/%s"' % (area, name))


def float32(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def format_placeholders(text):
    """The argument indexes a composite format string uses; ValueError for unbalanced braces."""
    found = set()
    i = 0
    while i < len(text):
        c = text[i]
        if c == '{':
            if text.startswith('{{', i):
                i += 2
                continue
            end = text.find('}', i)
            if end < 0:
                raise ValueError('an opening brace without its closing one')
            match = re.fullmatch(r'\s*(\d+)\s*(,\s*-?\d+\s*)?(:[^{}]*)?', text[i + 1:end])
            if not match:
                raise ValueError('"%s" is not a format item' % text[i:end + 1])
            found.add(int(match.group(1)))
            i = end + 1
        elif c == '}':
            if text.startswith('}}', i):
                i += 2
                continue
            raise ValueError('a closing brace without its opening one')
        else:
            i += 1
    return found


# ---- the pictures the rows name -----------------------------------------------------------------

def sprite_names(checker):
    t = checker.tables
    atlas, raw = [], []
    directions = ('down', 'up', 'left', 'right')
    characters = sorted({r['chara_id'] for key in ('customer', 'shop', 'soldier', 'letter_customer', 'cm')
                         for r in t[key]})
    for c in characters:
        atlas += ['chara_%d_%s_%d' % (c, d, f) for d in directions for f in range(1, 5)]
    for looks in (1, 2):
        atlas += ['player_%d_%s_%d' % (looks, d, f) for d in directions for f in range(1, 5)]
    atlas += ['adviser_%s_%d' % (d, f) for d in directions for f in range(1, 5)]
    atlas += ['item_%d' % r['id'] for r in t['item']]
    for r in t['monster']:
        atlas += ['monster_%d_idle_1' % r['id'], 'monster_%d_idle_2' % r['id'], 'monster_%d_attack' % r['id'],
                  'monster_%d_damage' % r['id']]
    for r in t['soldier']:
        c = r['chara_id']
        atlas += ['battler_%d_right_%d' % (c, f) for f in range(1, 5)]
        atlas += ['battler_%d_attack_%d' % (c, f) for f in range(1, 5)]
        atlas += ['battler_%d_guard_%d' % (c, f) for f in range(1, 5)]
        atlas += ['battler_%d_left_%d' % (c, f) for f in range(1, 5)]
        atlas.append('critical_%d' % r['id'])
    for r in t['shop']:
        atlas += ['icon_town_shop_%d' % r['id'], 'making_tool_%d' % r['id']]
        raw += ['shop_bg_%d' % r['id'], 'shop_master_%d' % r['id']]
    atlas += ['icon_achievement_%d' % n for n in sorted({r['rank'] for r in t['achievement']})]
    atlas += sorted({r['icon_filename'] for r in t['interior']})
    for r in t['table_upgrade']:
        atlas.append('store_table_%d' % r['amount'])
    for coin in ('bronze', 'silver', 'gold'):
        atlas += ['shop_coin_%s_%d' % (coin, f) for f in range(6)]
    pattern = {'WallPaper': ['store_wall_%d'], 'Floor': ['store_floor_%d'],
               'Mat': ['store_mat_%d_top', 'store_mat_%d_bottom'], 'Furniture': ['store_furniture_%d']}
    for r in t['interior']:
        raw += [p % r['no'] for p in pattern.get(r['category'], [])]
    for r in t['dungeon']:
        raw += ['dungeon_bg_%d_cover' % r['id']] + ['dungeon_bg_%d_%d' % (r['id'], k) for k in (1, 2, 3)]
    raw += ['ending_1', 'ending_2']

    def unique(names):
        seen, out = set(), []
        for n in names:
            if n not in seen:
                seen.add(n)
                out.append(n)
        return out

    return unique(atlas), unique(raw)


ATLAS_INDEX = 'Images/Atlases/MainAtlas.spriteatlas'
SCREEN_SPRITES = 'Images/screen_sprites.txt'


def unique_names(names):
    seen, out = set(), []
    for n in names:
        if n not in seen:
            seen.add(n)
            out.append(n)
    return out


def read_atlas_index(root):
    """{sprite name: its file, or None when the folder has none} from the main atlas index."""
    found, folder = {}, None
    path = os.path.join(root, ATLAS_INDEX)
    if not os.path.isfile(path):
        return found
    with open(path, encoding='utf-8') as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith('#'):
                continue
            if words[0] == 'folder' and len(words) == 2:
                folder = words[1].rstrip('/')
                continue
            files = [os.path.join(root, folder or '', words[0] + ext) for ext in ('.svg', '.png')]
            found[words[0]] = next((p for p in files if os.path.isfile(p)), None)
    return found


def screen_sprite_names(checker):
    """(atlas, raw) names listed in Images/screen_sprites.txt: the pictures the screens ask for."""
    atlas, raw = [], []
    path = os.path.join(checker.root, SCREEN_SPRITES)
    if not os.path.isfile(path):
        return atlas, raw
    with open(path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            kind, _, name = line.partition(' ')
            if kind == 'atlas' and name.strip():
                atlas.append(name.strip())
            elif kind == 'raw' and name.strip():
                raw.append(name.strip())
            else:
                checker.fail(SCREEN_SPRITES, n, None, 'expected "atlas <name>" or "raw <name>"')
    return atlas, raw


CODE_FOLDERS = ('foundation', 'store', 'collecting', 'town', 'story', 'menu', 'services', 'app')


def code_sprite_names(source_root):
    """Sprite names written out in the game's code: GetAtlasSprite("x") and GetSprite("x")."""
    atlas, raw = [], []
    pattern = re.compile(r'\bGet(Atlas)?Sprite\(\s*"([A-Za-z0-9_.]+)"\s*\)')
    for folder in CODE_FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(source_root, folder)):
            for f in sorted(files):
                if f.endswith(('.cpp', '.h')):
                    with open(os.path.join(dirpath, f), encoding='utf-8', errors='replace') as src:
                        for m in pattern.finditer(src.read()):
                            (atlas if m.group(1) else raw).append(m.group(2))
    return atlas, raw


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
    checker = Checker(root)
    problems = checker.check()
    if '--sprites' in argv:
        atlas, raw = sprite_names(checker)
        print('# Atlas sprites (Images/Atlases/MainAtlas.spriteatlas)')
        print('\n'.join(atlas))
        print('# Raw images (Images/Raw/<name>.png)')
        print('\n'.join(raw))
        return 0
    for p in problems:
        print(p)
    counts = {key: len(rows) for key, rows in checker.tables.items()}
    if problems:
        print('content check: %d problem(s)' % len(problems))
        return 1
    print('content check: %d tables, %d rows, no problems' % (len(counts), sum(counts.values())))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
