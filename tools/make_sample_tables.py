#!/usr/bin/env python3
"""Writes the sample design tables data/tables/<sheet>.xml (Excel 2003 spreadsheet XML).

The build does not run this; the generated sheets are committed. Edit the content here,
run `python3 tools/make_sample_tables.py`, and commit both.
"""
import os
from xml.sax.saxutils import escape

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "tables")


def write_sheet(sheet, header, rows):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<?mso-application progid="Excel.Sheet"?>',
             '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"',
             ' xmlns:o="urn:schemas-microsoft-com:office:office"',
             ' xmlns:x="urn:schemas-microsoft-com:office:excel"',
             ' xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">',
             ' <Worksheet ss:Name="%s">' % sheet,
             '  <Table>']

    def row_xml(cells):
        out, skipped = [], False
        for i, value in enumerate(cells):
            value = str(value)
            if value == "":
                skipped = True
                continue
            index = ' ss:Index="%d"' % (i + 1) if skipped else ""
            skipped = False
            kind = "Number" if value.lstrip("-").isdigit() and not value.startswith("0") or value == "0" else "String"
            out.append('<Cell%s><Data ss:Type="%s">%s</Data></Cell>' % (index, kind, escape(value)))
        return "   <Row>" + "".join(out) + "</Row>"

    lines.append(row_xml(header))
    for r in rows:
        cells = [r.get(h, "") for h in header] if isinstance(r, dict) else list(r)
        assert len(cells) == len(header), (sheet, cells)
        lines.append(row_xml(cells))
    lines += ['  </Table>', ' </Worksheet>', '</Workbook>', '']
    with open(os.path.join(OUT, sheet + ".xml"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def H(text):
    return text.split()


# --------------------------------------------------------------------------- skills
# One entry per skill: name, SkillType, SkillDamageType, SkillRange, BehaverType,
# (P1, P2, P3), BehaverRound, BehaverTimes, SkillCost, SkillPowAtk, description, levels.
# Levels 2 and 3 strengthen the power by 10 % each and raise a plain numeric P1 by one step.
SKILLS = []


def skill(name, kind, dmg, rng, buff="", p=("", "", ""), rounds="", times="", cost="",
          pow_atk=100, desc="", levels=3, add_atk=0, extra=0, replace="", ceil=False,
          dispel="0", sprite="", step=None):
    SKILLS.append(dict(name=name, kind=kind, dmg=dmg, rng=rng, buff=buff, p=p, rounds=rounds,
                       times=times, cost=cost, pow=pow_atk, desc=desc, levels=levels,
                       add=add_atk, extra=extra, replace=replace, ceil=ceil, dispel=dispel,
                       sprite=sprite, step=step))
    return name


# Normal attacks, one per reach.
for n, r, d in [("劈砍", "melee", "对近战目标造成100%攻击力的伤害"),
                ("重拳", "melee_enemy", "对近战目标造成100%攻击力的伤害"),
                ("突刺", "one", "攻击隔1格的目标"),
                ("投矛", "two", "攻击隔2格的目标"),
                ("射击", "line", "攻击直线上的目标"),
                ("飞刀", "weak_line", "攻击直线上的目标，远处伤害减弱"),
                ("穿云箭", "through", "贯穿同一直线上的所有目标"),
                ("左劈", "left", "攻击前方及左前方的目标"),
                ("右劈", "right", "攻击前方及右前方的目标"),
                ("横扫", "vert_line", "攻击一列的所有目标"),
                ("跃击", "horse", "攻击斜前方的目标"),
                ("连弩", "one_two", "攻击隔1格或隔2格的目标"),
                ("飞镰", "two_horse", "攻击隔2格或斜前方的目标"),
                ("冲锋", "front", "攻击前排目标"),
                ("暗影箭", "back", "攻击后排目标"),
                ("奥术飞弹", "any_enemy_hero", "攻击任意1个敌方目标"),
                ("召唤师之怒", "any_enemy", "召唤师攻击任意1个敌方目标")]:
    skill(n, "normal", "normal_dmg", r, desc=d)

# Hero skills: one per hero buff type (0 to 48) and a few summoner types.
HERO_SKILLS = [
    skill("战意", "skill", "support", "self", "hero_atk", ("130%", "", ""), 2, "", 1, 0,
          "自身攻击力变为[BehaverParam1]，持续2回合", sprite="buff_atk_up"),
    skill("鼓舞", "skill", "support", "any_self_hero", "hero_add_atk", ("5", "", ""), 2, "", 1, 0,
          "使1个己方英雄攻击力+[BehaverParam1]", sprite="buff_atk_up", step=1),
    skill("破甲斩", "skill", "normal_dmg", "melee", "hero_sub_atk", ("3", "", ""), 2, "", 1, 110,
          "造成伤害并使目标攻击力-[BehaverParam1]", dispel="1", sprite="buff_atk_down", step=1),
    skill("巨人之力", "skill", "support", "self", "hero_maxhp", ("60", "", ""), 3, "", 1, 0,
          "自身生命上限变为[BehaverParam1]", step=10),
    skill("生命祝福", "skill", "support", "all_self", "hero_add_maxhp", ("10", "", ""), 2, "", 2, 0,
          "全体友方生命上限+[BehaverParam1]", step=5),
    skill("枯萎之触", "skill", "normal_dmg", "any_enemy", "hero_sub_maxhp", ("8", "", ""), 2, "", 1, 100,
          "造成伤害并使目标生命上限-[BehaverParam1]", step=2),
    skill("英勇号令", "skill", "support", "any_self_not", "hero_add_maxhp_atk", ("10", "3", ""), 2, "", 2, 0,
          "使1个其他己方英雄生命上限+[BehaverParam1]，攻击力+[BehaverParam2]", step=2),
    skill("凋零之雾", "skill", "normal_dmg", "all_enemy", "hero_sub_maxhp_atk", ("6", "2", ""), 2, "", 2, 60,
          "对全体敌方造成伤害，生命上限-[BehaverParam1]，攻击力-[BehaverParam2]", step=1),
    skill("坚如磐石", "skill", "support", "self", "hero_def", ("6", "", ""), 2, "", 1, 0,
          "自身防御变为[BehaverParam1]", step=2),
    skill("守护光环", "skill", "support", "all_self_not", "hero_add_def", ("3", "", ""), 2, "", 2, 0,
          "其他己方英雄防御+[BehaverParam1]", step=1),
    skill("碎盾击", "skill", "normal_dmg", "melee", "hero_sub_def", ("2", "", ""), 2, "", 1, 110,
          "造成伤害并使目标防御-[BehaverParam1]", step=1),
    skill("钢铁护盾", "skill", "support", "any_self_hero", "hero_add_dmg_reduce", ("10", "", ""), 2, "", 1, 0,
          "为1个己方英雄添加[BehaverParam1]点护盾", sprite="buff_shield", step=5),
    skill("格挡", "skill", "support", "self", "hero_add_dmg_reduce_per", ("30%", "", ""), 2, "", 1, 0,
          "自身受到的伤害减少[BehaverParam1]", sprite="buff_shield"),
    skill("魔力护盾", "skill", "support", "any_self", "hero_add_dmg_reduce_atk_per", ("50%", "", ""), 2, "", 1, 0,
          "为1个友方目标添加施法者攻击力[BehaverParam1]的护盾", sprite="buff_shield"),
    skill("觉醒", "skill", "support", "self", "hero_level", ("3", "", ""), 2, "", 2, 0,
          "自身等级变为[BehaverParam1]级"),
    skill("传授", "skill", "support", "any_self_not", "hero_add_level", ("1", "", ""), 2, "", 2, 0,
          "使1个其他己方英雄等级+[BehaverParam1]"),
    skill("降级诅咒", "skill", "normal_dmg", "any_enemy_hero", "hero_sub_level", ("1", "", ""), 2, "", 2, 80,
          "造成伤害并使目标等级-[BehaverParam1]"),
    skill("混沌之力", "skill", "support", "any_hero", "hero_rm_level", ("1", "", ""), 2, "", 1, 0,
          "使任意1个英雄等级随机+[BehaverParam1]或-[BehaverParam1]"),
    skill("法力干扰", "skill", "normal_dmg", "any_enemy_hero", "hero_add_skill_cost", ("1", "", ""), 2, "", 1, 90,
          "造成伤害并使目标技能消耗+[BehaverParam1]"),
    skill("冥想", "skill", "support", "all_self", "hero_sub_skill_cost", ("1", "", ""), 2, "", 1, 0,
          "全体友方技能消耗-[BehaverParam1]"),
    skill("迟缓术", "skill", "normal_dmg", "all_enemy", "hero_add_skill_cost_per", ("50%", "", ""), 2, "", 2, 50,
          "全体敌方技能消耗增加[BehaverParam1]"),
    skill("专注", "skill", "support", "self", "hero_sub_skill_cost_per", ("50%", "", ""), 2, "", 1, 0,
          "自身技能消耗减少[BehaverParam1]"),
    skill("鹰眼", "skill", "support", "self", "hero_m_skill_range", ("line", "", ""), 2, "", 1, 0,
          "自身攻击距离变为[BehaverParam1]"),
    skill("再动", "skill", "support", "any_self_not", "hero_c_status", ("3", "2", ""), "", "", 2, 0,
          "使1个已行动的其他己方英雄可以再次行动"),
    skill("缴械", "skill", "normal_dmg", "any_enemy_hero", "hero_not_allow_attack", ("", "", ""), 1, "", 2, 80,
          "造成伤害并使目标1回合内无法攻击", sprite="buff_disarm"),
    skill("隐匿", "skill", "support", "self", "hero_not_allow_underattack", ("", "", ""), 1, "", 1, 0,
          "1回合内自身无法被攻击", sprite="buff_stealth"),
    skill("缠绕", "skill", "normal_dmg", "any_enemy", "hero_not_allow_move", ("", "", ""), 2, "", 1, 90,
          "造成伤害并使目标无法移动", sprite="buff_root"),
    skill("禁锢", "skill", "normal_dmg", "any_enemy_hero", "hero_not_allow_change_level", ("", "", ""), 2, "", 1, 90,
          "造成伤害并使目标等级无法改变"),
    skill("锁链", "skill", "normal_dmg", "any_enemy_hero", "hero_not_allow_escape", ("", "", ""), 2, "", 1, 90,
          "造成伤害并使目标无法逃离"),
    skill("沉默", "skill", "normal_dmg", "all_enemy", "hero_not_allow_use_skill", ("", "", ""), 1, "", 3, 50,
          "对全体敌方造成伤害并使其1回合内无法使用技能", sprite="buff_silence"),
    skill("吸血", "skill", "normal_dmg", "melee", "hero_leach_hp", ("50", "", ""), "", "", 1, 110,
          "造成伤害并恢复伤害[BehaverParam1]%的生命"),
    skill("催眠", "skill", "support", "any_enemy_hero", "hero_sleep", ("", "", ""), 2, "", 2, 0,
          "使目标沉睡2回合，受到伤害时醒来", sprite="buff_sleep"),
    skill("驱散", "skill", "support", "any_enemy_hero", "hero_dispel_buff", ("", "", ""), "", "", 1, 0,
          "驱散目标身上的增益效果"),
    skill("爆裂箭", "skill", "normal_dmg", "line", "hero_boom", ("50", "", ""), "", "", 2, 100,
          "造成伤害并对目标周围造成[BehaverParam1]%的溅射伤害"),
    skill("越级挑战", "skill", "normal_dmg", "melee", "hero_level_damage", ("20", "", ""), "", "", 1, 100,
          "目标等级越高伤害越高"),
    skill("反击之怒", "skill", "support", "self", "hero_attack_add_atk", ("3", "", ""), 2, "", 1, 0,
          "受到攻击后攻击力+[BehaverParam1]"),
    skill("换位", "skill", "support", "any_self_hero", "hero_switch_fron_back_pos", ("", "", ""), "", "", 1, 0,
          "交换己方前后排英雄的位置"),
    skill("盾反", "skill", "support", "self", "hero_dmg_reduce_and_attack_back", ("8", "30", ""), 2, "", 2, 0,
          "获得[BehaverParam1]点护盾和[BehaverParam2]%反击率", sprite="buff_shield"),
    skill("狂怒", "skill", "support", "self", "hero_furious", ("5", "2", ""), 3, "", 1, 0,
          "攻击力+[BehaverParam1]，之后每次攻击失去[BehaverParam2]点生命", sprite="buff_furious"),
    skill("撤退", "skill", "support", "self", "hero_escape", ("", "", ""), "", "", 1, 0,
          "自身离开战场"),
    skill("献祭", "skill", "support", "any_self_not", "hero_sacrifice", ("50", "50", ""), "", "", 2, 0,
          "献祭1个其他己方英雄，恢复[BehaverParam1]%生命并提升[BehaverParam2]%攻击力"),
    skill("舍身一击", "skill", "normal_dmg", "melee", "hero_self_boom", ("", "", ""), "", "", 1, 150,
          "造成大量伤害，自身失去同等生命"),
    skill("亡者诅咒", "skill", "support", "any_enemy_hero", "hero_hp_curse", ("1", "", ""), 1, "", 3, 0,
          "目标生命降为[BehaverParam1]点", levels=1),
    skill("致命一击", "skill", "support", "self", "hero_add_crit_rate", ("20", "", ""), 2, "", 1, 0,
          "自身暴击率+[BehaverParam1]%", step=5),
    skill("灵巧", "skill", "support", "any_self_hero", "hero_add_dodge_rate", ("20", "", ""), 2, "", 1, 0,
          "使1个己方英雄闪避率+[BehaverParam1]%", step=5),
    skill("双重打击", "skill", "support", "self", "hero_add_double_attack_rate", ("25", "", ""), 2, "", 1, 0,
          "自身连击率+[BehaverParam1]%", step=5),
    skill("反击姿态", "skill", "support", "all_self", "hero_add_back_attack_rate", ("30", "", ""), 2, "", 2, 0,
          "全体友方反击率+[BehaverParam1]%", step=5),
    skill("嗜血", "skill", "support", "self", "hero_add_leech_hp_rate", ("20", "", ""), 2, "", 1, 0,
          "自身吸血率+[BehaverParam1]%", step=5),
    skill("坚韧", "skill", "support", "any_self_not", "hero_add_reduce_dmg_rate", ("20", "", ""), 2, "", 1, 0,
          "使1个其他己方英雄伤害减免+[BehaverParam1]%", step=5),
    # summoner types carried by heroes
    skill("战术互换", "skill", "support", "any_self_hero", "master_c_hero_hero", ("", "", ""), "", "", 2, 0,
          "交换己方前后排的英雄"),
    skill("能量汲取", "skill", "normal_dmg", "any_enemy_hero", "master_sub_energy", ("1", "", ""), "", "", 1, 90,
          "造成伤害并使敌方召唤师能量-[BehaverParam1]"),
    skill("能量回流", "skill", "normal_dmg", "melee", "master_add_energy", ("1", "", ""), "", "", 1, 100,
          "造成伤害并使己方召唤师能量+[BehaverParam1]"),
    skill("重创召唤师", "skill", "direct_dmg", "enemy_master", "master_sub_hp", ("1", "", ""), "", "", 3, 100,
          "直接攻击敌方召唤师，并额外造成[BehaverParam1]点伤害"),
    skill("守护召唤师", "skill", "heal", "self_master", "master_add_hp", ("2", "", ""), "", "", 2, 50,
          "治疗己方召唤师并恢复[BehaverParam1]点生命"),
    skill("神圣一击", "skill", "direct_dmg", "any_enemy_hero", "", ("", "", ""), "", "", 2, 120,
          "无视防御造成120%攻击力的伤害"),
    skill("圣光术", "skill", "heal", "any_self_hero", "", ("", "", ""), "", "", 1, 100,
          "为1个己方英雄恢复生命", ceil=True),
    skill("审判", "skill", "normal_dmg", "all", "", ("", "", ""), "", "", 3, 60,
          "对全体目标造成伤害"),
    skill("全力一击", "skill", "normal_dmg", "any", "", ("", "", ""), "", "", 2, 140,
          "攻击任意1个目标", add_atk=2, extra=1),
    skill("坚守", "skill", "normal_dmg", "melee", "", ("", "", ""), "", "", 1, 100,
          "以固定10点攻击力攻击", replace="10"),
]

# Magic-card skills: damage, heal and every summoner type left.
MAGIC = [
    # name, skill, card class, quality
    ("火球术", skill("火球", "magic", "normal_dmg", "any_enemy_hero", "", ("", "", ""), "", "", 1, 150,
                  "对1个敌方英雄造成150%的伤害"), "伤害魔法", 1),
    ("治疗术", skill("治愈", "magic", "heal", "any_self_hero", "", ("", "", ""), "", "", 1, 150,
                  "为1个己方英雄恢复生命"), "治疗魔法", 1),
    ("护盾术", skill("护盾", "magic", "support", "any_self_hero", "hero_add_dmg_reduce", ("8", "", ""), 2, "", 1, 0,
                  "为1个己方英雄添加[BehaverParam1]点护盾", sprite="buff_shield", step=4), "护盾魔法", 1),
    ("狂暴术", skill("狂暴", "magic", "support", "any_self_hero", "hero_add_atk", ("20%", "", ""), 2, "", 1, 0,
                  "使1个己方英雄攻击力提升[BehaverParam1]", sprite="buff_atk_up"), "增益魔法", 1),
    ("虚弱术", skill("虚弱", "magic", "support", "any_enemy_hero", "hero_sub_atk", ("3", "", ""), 2, "", 1, 0,
                  "使1个敌方英雄攻击力-[BehaverParam1]", sprite="buff_atk_down", step=1), "减益魔法", 1),
    ("闪电链", skill("雷击", "magic", "direct_dmg", "vert_line", "", ("", "", ""), "", "", 2, 100,
                  "对一列的所有目标造成伤害"), "伤害魔法", 2),
    ("冰封术", skill("冰封", "magic", "normal_dmg", "any_enemy_hero", "hero_sleep", ("", "", ""), 1, "", 2, 50,
                  "造成伤害并冰封目标1回合", sprite="buff_sleep"), "减益魔法", 2),
    ("群体治疗", skill("群疗", "magic", "heal", "all_self", "", ("", "", ""), "", "", 3, 80,
                   "为全体友方恢复生命"), "治疗魔法", 2),
    ("陨石术", skill("陨石", "magic", "normal_dmg", "all_enemy", "", ("", "", ""), "", "", 3, 100,
                  "对全体敌方造成伤害"), "伤害魔法", 3),
    ("能量灌注", skill("灌注", "magic", "support", "self_master", "master_energy", ("5", "", ""), "", "", 0, 0,
                   "己方召唤师能量变为[BehaverParam1]"), "蓄能魔法", 2),
    ("能量涌动", skill("涌动", "magic", "support", "self_master", "master_add_energy", ("2", "", ""), "", "", 0, 0,
                   "己方召唤师能量+[BehaverParam1]"), "蓄能魔法", 1),
    ("倍增能量", skill("倍增", "magic", "support", "self_master", "master_add_energy_per", ("50%", "", ""), "", "", 1, 0,
                   "己方召唤师能量增加[BehaverParam1]"), "蓄能魔法", 2),
    ("法力枯竭", skill("枯竭", "magic", "support", "enemy_master", "master_sub_energy_per", ("50%", "", ""), "", "", 1, 0,
                   "敌方召唤师能量减少[BehaverParam1]"), "战术魔法", 2),
    ("命运骰子", skill("骰子", "magic", "support", "self_master", "master_rm_energy", ("1", "4", ""), "", "", 0, 0,
                   "己方召唤师随机获得[BehaverParam1]到[BehaverParam2]点能量"), "蓄能魔法", 1),
    ("能量之泉", skill("泉涌", "magic", "support", "self_master", "master_add_max_energy", ("1", "", ""), 3, "", 2, 0,
                   "己方召唤师能量上限+[BehaverParam1]"), "蓄能魔法", 3),
    ("能量封印", skill("封能", "magic", "support", "enemy_master", "master_sub_max_energy", ("1", "", ""), 2, "", 2, 0,
                   "敌方召唤师能量上限-[BehaverParam1]"), "战术魔法", 3),
    ("免费升级", skill("免费", "magic", "support", "self_master", "master_upgrade_not_cost_energy", ("", "", ""), 1, "", 1, 0,
                   "本回合升级英雄不消耗能量"), "战术魔法", 2),
    ("偷天换日", skill("换日", "magic", "support", "self_master", "master_c_handcard_hero", ("", "", ""), "", "", 1, 0,
                   "用手牌交换场上的英雄"), "战术魔法", 3),
    ("旋转木马", skill("木马", "magic", "support", "all", "master_rotate_wood_horse", ("", "", ""), "", "", 2, 0,
                   "所有英雄沿格子顺序移动一格"), "战术魔法", 3),
    ("援军", skill("增援", "magic", "support", "self_master", "master_add_hand_card", ("2", "", ""), "", "", 1, 0,
                 "抽[BehaverParam1]张牌"), "战术魔法", 1),
    ("扰乱", skill("扰乱术", "magic", "support", "enemy_master", "master_sub_hand_card", ("1", "", ""), "", "", 1, 0,
                 "扰乱敌方手牌"), "战术魔法", 1),
    ("补给", skill("补给术", "magic", "support", "self_master", "master_draw_card", ("4", "", ""), "", "", 1, 0,
                 "将手牌补充到[BehaverParam1]张"), "战术魔法", 2),
    ("重整旗鼓", skill("重整", "magic", "support", "self_master", "master_redraw_card", ("", "", ""), "", "", 1, 0,
                   "重新抽取所有手牌"), "战术魔法", 2),
    ("弃旧图新", skill("弃牌", "magic", "support", "self_master", "master_remove_and_draw_card", ("", "", ""), "", "", 1, 0,
                   "弃掉部分手牌并重新抽取"), "战术魔法", 2),
    ("回营", skill("回营令", "magic", "support", "any_self_hero", "master_readyhero_to_bottom", ("", "", ""), "", "", 1, 0,
                 "将刚放置的英雄放回牌库底"), "战术魔法", 1),
    ("亡魂召回", skill("召回", "magic", "support", "self_master", "master_removecard_to_top", ("1", "", ""), "", "", 1, 0,
                   "将[BehaverParam1]张阵亡的卡牌放回牌库顶"), "战术魔法", 2),
    ("火焰图腾", skill("图腾", "magic", "support", "self_master", "master_passive_round_use_card", ("3001", "", ""), 2, "", 3, 0,
                   "每回合开始时自动释放一次火球术"), "战术魔法", 3),
]

# Evolved magic cards: Born is "进阶" + the base card's Name.
EVOLVED = [
    ("高级火球术", "火球术", skill("炎爆", "magic", "normal_dmg", "any_enemy_hero", "", ("", "", ""), "", "", 1, 200,
                             "对1个敌方英雄造成200%的伤害"), "伤害魔法"),
    ("高级治疗术", "治疗术", skill("大治愈", "magic", "heal", "any_self_hero", "", ("", "", ""), "", "", 1, 220,
                             "为1个己方英雄恢复大量生命"), "治疗魔法"),
    ("高级护盾术", "护盾术", skill("大护盾", "magic", "support", "all_self", "hero_add_dmg_reduce", ("8", "", ""), 2, "", 2, 0,
                             "为全体友方添加[BehaverParam1]点护盾", sprite="buff_shield", step=4), "护盾魔法"),
    ("高级狂暴术", "狂暴术", skill("大狂暴", "magic", "support", "all_self", "hero_add_atk", ("20%", "", ""), 2, "", 2, 0,
                             "全体友方攻击力提升[BehaverParam1]", sprite="buff_atk_up"), "增益魔法"),
    ("高级虚弱术", "虚弱术", skill("大虚弱", "magic", "support", "all_enemy", "hero_sub_atk", ("3", "", ""), 2, "", 2, 0,
                             "全体敌方攻击力-[BehaverParam1]", sprite="buff_atk_down", step=1), "减益魔法"),
    ("大地之怒", "能量涌动", skill("大涌动", "magic", "support", "self_master", "master_add_energy", ("3", "", ""), "", "", 0, 0,
                            "己方召唤师能量+[BehaverParam1]"), "蓄能魔法"),
    # The second step of a chain; its next step only comes from summons.
    ("高级火球术II", "高级火球术", skill("炎爆II", "magic", "normal_dmg", "any_enemy_hero", "", ("", "", ""), "", "", 1, 250,
                                "对1个敌方英雄造成250%的伤害"), "伤害魔法"),
]

# Passive skills (types 71 to 90), carried in PassiveSkillConf.
PASSIVES = [
    skill("圣疗之力", "skill", "support", "self", "passive_heal_add_atk", ("20", "", ""), levels=1,
          desc="首次被治疗时攻击力提升[BehaverParam1]%"),
    skill("自爆之心", "skill", "support", "self", "passive_normal_attack_self_boom", ("30", "", ""), levels=1,
          desc="普通攻击时失去伤害[BehaverParam1]%的生命"),
    skill("不死之身", "skill", "support", "self", "passive_revive", ("", "", ""), times=1, levels=1,
          desc="阵亡后复活一次"),
    skill("迅捷", "skill", "support", "self", "passive_action_more", ("2", "", ""), levels=1,
          desc="每回合可以行动[BehaverParam1]次"),
    skill("暗影遁", "skill", "support", "self", "passive_use_skill_escape", ("", "", ""), levels=1,
          desc="使用技能后离开战场"),
    skill("假死", "skill", "support", "self", "passive_like_dead", ("1", "", ""), levels=1,
          desc="每回合最多受到[BehaverParam1]次攻击"),
    skill("怨灵", "skill", "support", "self", "passive_hp_curse", ("亡者诅咒", "", ""), levels=1,
          desc="阵亡时诅咒击杀者"),
    skill("护主", "skill", "support", "self", "passive_auto_attack_front", ("", "", ""), levels=1,
          desc="受到攻击时反击前方的敌人"),
    skill("喜怒无常", "skill", "support", "self", "passive_round_rm_atk", ("20", "", ""), levels=1,
          desc="每回合开始时攻击力随机变化[BehaverParam1]%"),
    skill("威慑", "skill", "support", "self", "passive_silence_front", ("", "", ""), levels=1,
          desc="正前方的敌人只能使用普通攻击"),
    skill("游击", "skill", "support", "self", "passive_use_skill_move_back", ("", "", ""), levels=1,
          desc="使用技能后退到后排"),
    skill("闪避步", "skill", "support", "self", "passive_under_attack_move_back", ("", "", ""), levels=1,
          desc="受到攻击后退到后排"),
    skill("守护之光", "skill", "support", "self", "passive_under_attack_heal_front", ("圣光术", "", ""), levels=1,
          desc="受到攻击时治疗前方的友军"),
    skill("节制", "skill", "support", "self", "passive_skill_attack_count_limit", ("2", "", ""), levels=1,
          desc="技能最多使用[BehaverParam1]次"),
    skill("虚影", "skill", "support", "self", "passive_skill_miss", ("20", "", ""), levels=1,
          desc="受到的技能有[BehaverParam1]%几率落空"),
    skill("刀剑合璧", "skill", "support", "self", "passive_blade_and_sword", ("2007", "2008", "all_enemy"), levels=1,
          desc="与[BehaverParam1]、[BehaverParam2]同时在场时攻击范围变为[BehaverParam3]"),
    skill("后撤", "skill", "support", "self", "passive_round_move_back", ("", "", ""), levels=1,
          desc="回合开始时退到后排"),
    skill("雷霆领域", "skill", "support", "self", "passive_round_use_skill", ("雷霆一击", "1", "all_enemy"), levels=1,
          desc="每回合开始时释放雷霆一击"),
    skill("护盾之心", "skill", "support", "self", "passive_round_use_card", ("3003", "", ""), levels=1,
          desc="每回合开始时为自身施放一次护盾术"),
    skill("持久", "skill", "support", "self", "passive_add_behaver_round", ("1", "", ""), levels=1,
          desc="增益效果多持续[BehaverParam1]回合"),
]
skill("雷霆一击", "skill", "normal_dmg", "all_enemy", desc="对全体敌方造成伤害", pow_atk=40, levels=1)

# Star-gem battle skills (names carry "星芒").
skill("星芒:能量回复", "skill", "support", "self_master", "master_add_energy", ("1", "", ""), levels=3,
      desc="战斗开始时己方召唤师能量+[BehaverParam1]")
skill("星芒:召唤师护体", "skill", "support", "self_master", "master_add_hp", ("3", "", ""), levels=3,
      desc="战斗开始时己方召唤师生命+[BehaverParam1]")
skill("星芒:剑气", "skill", "support", "self", "hero_add_atk", ("3", "", ""), 2, levels=3,
      desc="自身攻击力+[BehaverParam1]", step=2)
skill("星芒:坚壁", "skill", "support", "self", "hero_add_dmg_reduce", ("5", "", ""), 2, levels=3,
      desc="自身获得[BehaverParam1]点护盾", step=3)

# --------------------------------------------------------------------------- cards
# id, name, type, catalog, quality, born, hp/atk at level 1, normal attack, skills, passives,
# super card, ranged
HEROES = [
    ("1001", "盾卫", "1", "坦克", 1, "抽卡", (36, 4), "劈砍", ["钢铁护盾", "坚如磐石"], ["护主"], ""),
    ("1002", "铁骑", "1", "战士", 1, "抽卡", (28, 6), "冲锋", ["破甲斩", "碎盾击"], [], ""),
    ("1003", "剑士", "1", "战士", 2, "抽卡", (30, 6), "劈砍", ["鼓舞", "致命一击"], [], ""),
    ("1004", "狂战士", "1", "战士", 2, "抽卡", (32, 8), "左劈", ["狂怒", "嗜血"], ["喜怒无常"], ""),
    ("1005", "圣骑士", "1", "坦克", 2, "抽卡", (40, 5), "右劈", ["盾反", "守护光环"], ["守护之光"], ""),
    ("1006", "山岭巨人", "1", "坦克", 3, "抽卡", (52, 6), "横扫", ["巨人之力", "坚韧"], ["节制"], "5001"),
    ("1007", "骷髅武士", "1", "战士", 2, "抽卡", (26, 7), "重拳", ["舍身一击", "反击之怒"], ["不死之身"], ""),
    ("1008", "蛮族勇士", "1", "战士", 1, "抽卡", (30, 7), "重拳", ["吸血", "越级挑战"], ["自爆之心"], ""),
    ("1009", "狼人", "1", "战士", 2, "抽卡", (30, 8), "跃击", ["双重打击", "能量回流"], ["迅捷"], ""),
    ("1010", "石像鬼", "1", "坦克", 2, "抽卡", (38, 5), "劈砍", ["隐匿", "格挡"], ["假死"], ""),
    ("1011", "龙骑士", "1", "战士", 3, "抽卡", (42, 9), "冲锋", ["英勇号令", "觉醒"], ["威慑"], "5004"),
    ("1012", "武僧", "1", "辅助", 3, "抽卡", (34, 7), "重拳", ["再动", "换位"], ["闪避步"], ""),
    ("2001", "猎手", "2", "游侠", 1, "抽卡", (20, 6), "射击", ["缠绕", "鹰眼"], [], ""),
    ("2002", "学徒法师", "2", "法师", 1, "抽卡", (18, 7), "奥术飞弹", ["魔力护盾", "专注"], [], ""),
    ("2003", "弓箭手", "2", "游侠", 2, "抽卡", (20, 7), "射击", ["爆裂箭", "灵巧"], [], ""),
    ("2004", "冰霜女巫", "2", "法师", 2, "抽卡", (20, 8), "投矛", ["催眠", "迟缓术"], ["虚影"], ""),
    ("2005", "牧师", "2", "辅助", 2, "抽卡", (22, 5), "突刺", ["圣光术", "生命祝福"], ["圣疗之力"], "5003"),
    ("2006", "吟游诗人", "2", "辅助", 1, "抽卡", (20, 5), "飞刀", ["冥想", "反击姿态"], ["持久"], ""),
    ("2007", "双刀刺客", "2", "游侠", 2, "抽卡", (18, 9), "飞刀", ["缴械", "驱散"], ["刀剑合璧", "暗影遁"], ""),
    ("2008", "双剑刺客", "2", "游侠", 2, "抽卡", (18, 9), "连弩", ["锁链", "禁锢"], ["刀剑合璧", "游击"], ""),
    ("2009", "死灵法师", "2", "法师", 3, "抽卡", (22, 9), "暗影箭", ["枯萎之触", "凋零之雾"], ["怨灵"], ""),
    ("2010", "德鲁伊", "2", "辅助", 2, "抽卡", (24, 6), "飞镰", ["传授", "混沌之力"], ["后撤"], ""),
    ("2011", "雷电法王", "2", "法师", 3, "抽卡", (22, 10), "穿云箭", ["沉默", "法力干扰"], ["雷霆领域"], "5002"),
    ("2012", "精灵游侠", "2", "游侠", 3, "抽卡", (22, 9), "连弩", ["降级诅咒", "能量汲取"], ["护盾之心"], ""),
]
SUPERS = [
    ("5001", "泰坦", "5", "坦克", 3, "召唤", (90, 14), "横扫", ["审判", "守护召唤师"], [], ""),
    ("5002", "雷神", "5", "法师", 3, "召唤", (60, 18), "穿云箭", ["神圣一击", "重创召唤师"], [], ""),
    ("5003", "大天使", "5", "辅助", 3, "召唤", (70, 12), "奥术飞弹", ["圣光术", "献祭"], [], ""),
    ("5004", "深渊魔王", "5", "战士", 3, "召唤", (80, 16), "跃击", ["全力一击", "撤退"], [], ""),
]
MONSTERS = [
    ("1901", "史莱姆", "1", "坦克", 1, "关卡", (16, 2), "劈砍", ["战意"], [], ""),
    ("1902", "哥布林", "1", "战士", 1, "关卡", (18, 3), "劈砍", ["破甲斩"], [], ""),
    ("1903", "兽人", "1", "战士", 2, "关卡", (30, 6), "重拳", ["狂怒"], [], ""),
    ("1904", "石魔", "1", "坦克", 2, "关卡", (44, 5), "劈砍", ["坚守", "格挡"], [], ""),
    ("1905", "黑骑士", "1", "战士", 3, "关卡", (50, 10), "冲锋", ["战术互换", "舍身一击"], [], ""),
    ("2901", "哥布林弓手", "2", "游侠", 1, "关卡", (14, 3), "射击", [], [], ""),
    ("2902", "狗头人巫师", "2", "法师", 1, "关卡", (14, 4), "奥术飞弹", ["法力干扰"], [], ""),
    ("2903", "骷髅弓手", "2", "游侠", 2, "关卡", (20, 6), "射击", ["缴械"], [], ""),
    ("2904", "暗黑法师", "2", "法师", 2, "关卡", (22, 8), "暗影箭", ["沉默"], [], ""),
    ("2905", "魔龙", "2", "法师", 3, "关卡", (60, 12), "穿云箭", ["凋零之雾"], [], ""),
]

SOUND = {"1": ("sound_hit_sword", ""), "2": ("sound_hit_arrow", "sound_shoot_arrow"),
         "5": ("sound_hit_heavy", ""), "3": ("sound_hit_magic", "sound_shoot_magic")}

CARD_HEADER = H("""CardId Name Type CardScore GkaOpt Catalog Quality Born Image MaxLevel AttrLv1:list
 AttrLv2:list AttrLv3:list SupperCard SkillConf1:list SkillConf2:list SkillConf3:list
 SkillWeightRatio:list SkillWeightDValue SkillRandomRatio:list PassiveSkillConf:list
 ActionRangeKeyword ActionKeyword ShootSound HitSound RuleFobid:hash Special Tips Desc Finish""")


def levels3(hp, atk):
    return [(hp, atk), (hp * 3 // 2, atk * 3 // 2), (hp * 2, atk * 2)]


cards, qlevel = [], []


def add_card(cid, name, ctype, catalog, quality, born, base, normal, skills, passives, sup,
             gka_opt="", rule_fobid="", desc=""):
    lv = levels3(*base)
    if ctype == "3":
        conf = [[normal]] * 3
        weight = "1"
    else:
        conf = [[normal] + skills[:1], [normal] + skills[:2], [normal] + skills[:2]]
        weight = ",".join(str(i + 1) for i in range(len(conf[2])))
    hit, shoot = SOUND[ctype if ctype in SOUND else "1"]
    ranged = ctype == "2" or (ctype == "5" and catalog == "法师")
    cards.append(dict(CardId=cid, Name=name, Type=ctype, CardScore=str(sum(base)), GkaOpt=gka_opt,
                      Catalog=catalog, Quality=str(quality), Born=born, Image="",
                      MaxLevel="3", **{"AttrLv1:list": "%d,%d" % lv[0], "AttrLv2:list": "%d,%d" % lv[1],
                                       "AttrLv3:list": "%d,%d" % lv[2]},
                      SupperCard=sup, **{"SkillConf1:list": ",".join(conf[0]),
                                         "SkillConf2:list": ",".join(conf[1]),
                                         "SkillConf3:list": ",".join(conf[2]),
                                         "SkillWeightRatio:list": weight,
                                         "SkillRandomRatio:list": "",
                                         "PassiveSkillConf:list": ",".join(passives),
                                         "RuleFobid:hash": rule_fobid},
                      SkillWeightDValue="10", ActionRangeKeyword="range" if ranged else "",
                      ActionKeyword="attack", ShootSound=shoot, HitSound=hit, Special="",
                      Tips="", Desc=desc or name, Finish="1"))
    hp, atk = base
    row = dict(CardId=cid, Name=name, Catalog=catalog, StandaryHpGrowUp=str(hp // 5 + 1),
               StandaryAtkGrowUp=str(atk // 5 + 1), CheckHpAtkRatio="", CheckAtkUp="", Finish="1")
    for i in range(1, 6):
        row["GrowUpValue%d" % i] = str(i)
    for lvl in range(6):
        row["Level%d_Hp" % lvl] = str(0 if ctype == "3" else hp + lvl * (hp // 5 + 1))
        row["Level%d_Atk" % lvl] = str(atk + lvl * (atk // 5 + 1))
    qlevel.append(row)


for h in HEROES:
    add_card(*h)
for i, (name, sk, catalog, q) in enumerate(MAGIC):
    add_card("%d" % (3001 + i), name, "3", catalog, q, "抽卡", (0, 6 + 2 * q), sk, [], [], "")
for i, (name, base, sk, catalog) in enumerate(EVOLVED):
    add_card("%d" % (3101 + i), name, "3", catalog, 3, "进阶" + base, (0, 12), sk, [], [], "")
for h in SUPERS:
    add_card(*h, gka_opt="关卡生成禁止", rule_fobid="1,2")
for h in MONSTERS:
    add_card(*h, gka_opt="关卡生成禁止", rule_fobid="1,2")
add_card("8001", "召唤师", "4", "辅助", 1, "召唤师", (10, 1), "召唤师之怒", [], [], "",
         gka_opt="关卡生成禁止", rule_fobid="1,2")
write_sheet("card", CARD_HEADER, cards)

QLEVEL_HEADER = H("""CardId Name Catalog StandaryHpGrowUp StandaryAtkGrowUp GrowUpValue1 GrowUpValue2
 GrowUpValue3 GrowUpValue4 GrowUpValue5 Level0_Hp Level0_Atk Level1_Hp Level1_Atk Level2_Hp
 Level2_Atk Level3_Hp Level3_Atk Level4_Hp Level4_Atk Level5_Hp Level5_Atk CheckHpAtkRatio
 CheckAtkUp Finish""")
write_sheet("card_qlevel", QLEVEL_HEADER, qlevel)

# --------------------------------------------------------------------------- skill rows
SKILL_HEADER = H("""Index SkillName DesignTips RangeTips SkillLevel SkillType SkillDamageType SkillAddAtk
 SkillPowAtk SkillPowAtkRound SkillExtraAtk SkillReplaceAtk SkillRange SkillCost BehaverType
 BehaverRound BehaverTimes BehaverParam1 BehaverParam2 BehaverParam3 IsDispel
 ActionRangeKeyword ActionKeyword ShootEffect ShootSound HitSound BuffSprite SkillDesc Finish""")
RANGED = {"line", "weak_line", "through", "one", "two", "one_two", "two_horse", "back",
          "any_enemy_hero", "any_enemy", "all_enemy", "any", "all"}
skill_rows, index = [], 1
for s in SKILLS:
    for level in range(1, s["levels"] + 1):
        p = list(s["p"])
        if s["step"] and p[0].isdigit():
            p[0] = str(int(p[0]) + s["step"] * (level - 1))
        pow_atk = s["pow"] + (10 * (level - 1) if s["pow"] else 0)
        skill_rows.append(dict(
            Index=str(index), SkillName=s["name"], DesignTips="", RangeTips=s["rng"],
            SkillLevel=str(level), SkillType=s["kind"], SkillDamageType=s["dmg"],
            SkillAddAtk=str(s["add"]), SkillPowAtk=str(pow_atk),
            SkillPowAtkRound="ceil" if s["ceil"] else "floor", SkillExtraAtk=str(s["extra"]),
            SkillReplaceAtk=s["replace"], SkillRange=s["rng"],
            SkillCost=str(s["cost"]) if s["cost"] != "" else "",
            BehaverType=s["buff"], BehaverRound=str(s["rounds"]), BehaverTimes=str(s["times"]),
            BehaverParam1=p[0], BehaverParam2=p[1], BehaverParam3=p[2], IsDispel=s["dispel"],
            ActionRangeKeyword="range" if s["rng"] in RANGED else "",
            ActionKeyword="skill" if s["kind"] == "skill" else "attack", ShootEffect="",
            ShootSound="", HitSound="sound_hit_magic" if s["kind"] == "magic" else "",
            BuffSprite=s["sprite"], SkillDesc=s["desc"], Finish="1"))
        index += 1
write_sheet("card_hero_skill", SKILL_HEADER, skill_rows)

# --------------------------------------------------------------------------- star gems
COLOURS = ["红", "黄", "橙", "绿", "白", "蓝", "紫"]
GRADES = ["一", "二", "三", "四", "五"]
STAR_HEADER = H("""CardStarId Name DesignName GkaOpt BattleType Type Quality Target EffectType Param1
 Param2 Param3 ActivateStrengthen ActivateWithJob ActivateWithCard Sprite Desc Finish""")
JOBS = ["战士", "游侠", "法师", "坦克", "辅助"]
stars = []


def star(sid, name, design, gtype, quality, target, effect, p1="", p2="", p3="", strengthen="",
         job="", card="", battle="", gka_opt="", desc=""):
    stars.append(dict(CardStarId=str(sid), Name=name, DesignName=design, GkaOpt=gka_opt,
                      BattleType=battle, Type=str(gtype), Quality=str(quality), Target=target,
                      EffectType=effect, Param1=str(p1), Param2=str(p2), Param3=str(p3),
                      ActivateStrengthen=str(strengthen), ActivateWithJob=job,
                      ActivateWithCard=card, Sprite="star_%d_%d" % (gtype, quality),
                      Desc=desc, Finish="1"))


sid = 10001
for q in range(1, 6):
    g = GRADES[q - 1]
    star(sid, "赤焰星芒·" + g, "红星芒%d" % q, 1, q, "前排", "attr_atk", 2 * q + 1,
         desc="前排英雄攻击力+%d" % (2 * q + 1)); sid += 1
    star(sid, "金辉星芒·" + g, "黄星芒%d" % q, 2, q, "后排", "attr_hp", 6 * q,
         desc="后排英雄生命+%d" % (6 * q)); sid += 1
    star(sid, "琥珀星芒·" + g, "橙星芒%d" % q, 3, q, JOBS[q - 1], "attr_hp_atk", 5 * q, q,
         strengthen=q - 1 if q > 1 else "", job="Y" if q != 3 else "y",
         desc="%s职业生命+%d，攻击力+%d" % (JOBS[q - 1], 5 * q, q)); sid += 1
    star(sid, "翠玉星芒·" + g, "绿星芒%d" % q, 4, q, "魔法卡", "attr_magic", q, q, q,
         desc="魔法卡伤害+%d，治疗+%d，护盾+%d" % (q, q, q)); sid += 1
    if q <= 4:
        effect = "attr_crit" if q % 2 else "attr_dodge"
        star(sid, "月光星芒·" + g, "白星芒%d" % q, 5, q, "全体", effect, 3 * q,
             strengthen=2 if q == 3 else "",
             desc="所有卡牌%s+%d%%" % ("暴击率" if q % 2 else "闪避率", 3 * q)); sid += 1
    else:
        star(sid, "月光星芒·" + g, "白星芒%d" % q, 5, q, "召唤师", "battle_speed", "1.5",
             desc="星空大乱斗战斗速度提升50%"); sid += 1
    if q <= 3:
        sk = ["星芒:能量回复", "星芒:召唤师护体", "星芒:能量回复"][q - 1]
        star(sid, "苍穹星芒·" + g, "蓝星芒%d" % q, 6, q, "召唤师", "battle_skill", sk, q,
             desc="召唤师获得技能" + sk.split(":")[1]); sid += 1
    elif q == 4:
        star(sid, "苍穹星芒·" + g, "蓝星芒%d" % q, 6, q, "剑士", "battle_skill", "星芒:剑气", 1,
             card="Y", desc="剑士获得技能剑气"); sid += 1
    else:
        star(sid, "苍穹星芒·" + g, "蓝星芒%d" % q, 6, q, "游侠", "skill_param", "hero_add_atk", 2, 0,
             job="Y", desc="游侠的攻击增益效果+2"); sid += 1
    big = [("暴击", 5), ("闪避", 5), ("减伤", 10), ("连击", 10), ("魔法卡效果I", 2)][q - 1]
    star(sid, "紫晶星芒·" + g, "紫星芒%d" % q, 7, q, "召唤师", "attr_crit", big[0], big[1],
         battle="团战", desc="星空大乱斗中%s+%s" % big); sid += 1
# extra gems: the second magic bonus of the big battle, reward bonus, card battle skills, and
# gems barred from stage generation
star(sid, "紫晶星芒·秘", "紫星芒秘", 7, 5, "召唤师", "attr_crit", "魔法卡效果II", 3, battle="团战",
     desc="星空大乱斗中魔法卡效果II+3"); sid += 1
star(sid, "财富星芒", "财富星芒", 2, 4, "召唤师", "battle_reward", 10, desc="战斗奖励+10%"); sid += 1
star(sid, "磐石星芒", "磐石星芒", 4, 3, "前排", "battle_skill", "星芒:坚壁", 1, desc="前排英雄获得技能坚壁"); sid += 1
star(sid, "秘藏赤焰星芒", "秘藏红星芒", 1, 3, "前排", "attr_atk", 8, gka_opt="关卡生成禁止",
     desc="前排英雄攻击力+8"); sid += 1
star(sid, "秘藏苍穹星芒", "秘藏蓝星芒", 6, 5, "召唤师", "battle_skill", "星芒:召唤师护体", 3,
     gka_opt="关卡生成禁止", desc="召唤师获得技能召唤师护体"); sid += 1
write_sheet("card_star", STAR_HEADER, stars)

# --------------------------------------------------------------------------- packs
write_sheet("card_pack", H("CardPackId Name IsAll CardIdList:list Price TenPrice Image Finish"), [
    dict(CardPackId="all_pack", Name="全部卡包", IsAll="1",
         **{"CardIdList:list": ",".join(c["CardId"] for c in cards if c["Born"] == "抽卡")},
         Price="100", TenPrice="900", Image="pack_all", Finish="1"),
    dict(CardPackId="hero_pack", Name="英雄卡包", IsAll="0",
         **{"CardIdList:list": ",".join(c["CardId"] for c in cards
                                        if c["Born"] == "抽卡" and c["Type"] in "12")},
         Price="100", TenPrice="900", Image="pack_hero", Finish="1"),
])

# --------------------------------------------------------------------------- stages
FRONT = ["史莱姆", "哥布林", "兽人", "石魔", "黑骑士", "盾卫", "铁骑", "剑士", "狂战士", "圣骑士",
         "骷髅武士", "蛮族勇士", "狼人", "石像鬼", "山岭巨人", "龙骑士", "武僧"]
BACK = ["哥布林弓手", "狗头人巫师", "骷髅弓手", "暗黑法师", "猎手", "学徒法师", "弓箭手", "冰霜女巫",
        "牧师", "吟游诗人", "双刀刺客", "双剑刺客", "死灵法师", "德鲁伊", "精灵游侠", "雷电法王", "魔龙"]
SPELLS = ["火球术", "治疗术", "护盾术", "虚弱术", "狂暴术", "闪电链", "冰封术", "群体治疗", "陨石术"]


def strength(name):
    card = next(c for c in cards if c["Name"] == name)
    return sum(int(v) for v in card["AttrLv1:list"].split(","))


# Weakest first, so that a later stage never meets a weaker kind of card.
FRONT.sort(key=strength)
BACK.sort(key=strength)
SPELLS.sort(key=strength)


def enemy(n, span, with_gems=True, label=""):
    """The enemy of stage n (1-based) of a line of `span` stages: strength grows along it."""
    t = (n - 1) / max(span - 1, 1)
    tier = int(t * (len(FRONT) - 1))
    star_lv = min(5, int(t * 6))
    count = 2 + int(t * 6)  # 2 to 8 cards
    front, back = FRONT[tier], BACK[tier]
    parts = ["%s,%d,%d" % (front, star_lv, max(1, count // 2)),
             "%s,%d,%d" % (back, star_lv, max(1, count - count // 2))]
    if n >= 3:
        spell = SPELLS[min(len(SPELLS) - 1, tier // 2)]
        parts.append("%s,%d,%d,%d" % (spell, star_lv // 2, star_lv - star_lv // 2, 1))
    text = (label + "#" if label else "") + "|".join(parts)
    if n % 5 == 0:
        text += "|拥有首领"
    if with_gems and n >= 4:
        q = min(5, 1 + int(t * 5))
        gems = ["红星芒%d" % q]
        if n % 2 == 0:
            gems.append("黄星芒%d,1" % q)
        if n >= span // 2:
            gems.append("绿星芒%d" % max(1, q - 1))
        text += "|星芒:" + "|".join(gems)
    return text


REWARD_CARDS = {1: "剑士,0,1", 2: "弓箭手,0,1", 3: "盾卫,0,2", 4: "猎手,0,2", 5: "火球术,0,1",
                6: "铁骑,0,1", 7: "治疗术,0,1", 8: "学徒法师,0,2", 9: "蛮族勇士,0,1",
                10: "吟游诗人,0,1|星芒:红星芒1,3", 12: "护盾术,0,1", 15: "|星芒:黄星芒1,2",
                18: "狼人,0,1", 20: "牧师,0,1|星芒:绿星芒2", 24: "狂战士,1,1",
                27: "双刀刺客,0,1|双剑刺客,0,1", 30: "圣骑士,1,1|星芒:橙星芒2",
                33: "冰霜女巫,1,1", 36: "龙骑士,1,1|星芒:蓝星芒4"}
# The rest of the first chapter stays within reach of the starting deck (two swordsmen and
# two archers): single cards at the first star level, the weaker kinds, few gems.
FIRST_CHAPTER = {
    6: "铁骑,0,1|学徒法师,0,1|治疗术,0,0,1|星芒:红星芒1",
    7: "铁骑,0,1|学徒法师,0,1|治疗术,0,0,1|星芒:红星芒1|黄星芒1,1",
    8: "铁骑,0,1|吟游诗人,0,1|治疗术,0,0,1|星芒:红星芒1",
    9: "铁骑,0,1|吟游诗人,0,1|治疗术,0,0,1|星芒:红星芒1|黄星芒1,1",
    10: "剑士,0,1|猎手,0,1|护盾术,0,0,1|拥有首领|星芒:红星芒1",
    11: "剑士,0,1|猎手,0,1|护盾术,0,0,1|星芒:红星芒1|黄星芒1,1",
    12: "首领#剑士,0,1|猎手,0,1|护盾术,0,0,1|星芒:红星芒1|黄星芒1,1",
}
# The star-gem shop opens after stage 9: its reward pays for the first star-gem draw.
STAR_COIN_GIFTS = {9: 300}
# The end of the first chapter pays for the summon shop's first one and ten draws.
DIAMOND_GIFTS = {12: 650}
MAIN = 36
zs = []
for n in range(1, MAIN + 1):
    chapter, stage = (n - 1) // 12 + 1, (n - 1) % 12 + 1
    boss = "首领" if stage == 12 else ""
    zs.append(dict(gkaIndex=str(n), gkaIndexString="%d-%d" % (chapter, stage), designStat="",
                   cardElements=FIRST_CHAPTER.get(n) or enemy(n, MAIN, label=boss), diamond=str(DIAMOND_GIFTS.get(n, 50 if n % 3 == 0 else 20)),
                   gold=str(100 + 20 * n), vitStone=str(2 + n // 6), soulStone=str(n // 8),
                   xmangDiam=str(STAR_COIN_GIFTS.get(n, 5 if n % 4 == 0 else 0)),
                   otherRewards=REWARD_CARDS.get(n, ""),
                   finish="1"))
zs.append(dict(gkaIndex=str(MAIN + 1), gkaIndexString="4-1", designStat="待续", cardElements="",
               diamond="0", gold="0", vitStone="0", soulStone="0", xmangDiam="0", otherRewards="",
               finish="1"))
write_sheet("zsystem_gka", H("""gkaIndex gkaIndexString designStat cardElements diamond gold vitStone
 soulStone xmangDiam otherRewards finish"""), zs)

LINE = 12
# The first upgrade-material and evolution-material stages are open right after the first
# chapter's stages 3 and 6, so the starting deck must be able to win them too.
FIRST_UPGRADE = "铁骑,0,1|学徒法师,0,1|治疗术,0,0,1|星芒:红星芒1|黄星芒1,1"
FIRST_EVO = "铁骑,0,1|吟游诗人,0,1|治疗术,0,0,1|拥有首领|星芒:红星芒1"
write_sheet("qsystem_gka", H("gkaIndex gkaIndexString cardElements diamond gold vitStone soulStone xmangDiam"),
            [dict(gkaIndex=str(n), gkaIndexString=str(n), cardElements=FIRST_UPGRADE if n == 1 else enemy(n + 3, LINE + 6),
                  diamond="10", gold=str(50 + 10 * n), vitStone=str(5 + 3 * n), soulStone="0",
                  xmangDiam="0") for n in range(1, LINE + 1)])
write_sheet("jsystem_gka", H("""gkaIndex gkaIndexString cardElements xmangElements diamond gold vitStone
 soulStone xmangDiam"""),
            [dict(gkaIndex=str(n), gkaIndexString=str(n), cardElements=FIRST_EVO if n == 1 else enemy(n + 4, LINE + 6),
                  xmangElements="", diamond="10", gold=str(50 + 10 * n), vitStone="0",
                  soulStone=str(3 + 2 * n), xmangDiam="0") for n in range(1, LINE + 1)])
write_sheet("xsystem_gka", H("""gkaIndex gkaIndexString cardElements diamond gold vitStone soulStone
 xmangDiam dropRate"""),
            [dict(gkaIndex=str(n), gkaIndexString=str(n), cardElements=enemy(n + 6, LINE + 8),
                  diamond="10", gold=str(80 + 10 * n), vitStone="0", soulStone="0",
                  xmangDiam=str(10 + 5 * n), dropRate=str(5 + n)) for n in range(1, LINE + 1)])
write_sheet("tsystem_gka", H("gkaIndex cardElements tips"),
            [dict(gkaIndex=str(n), cardElements=enemy(n * 3, 30), tips="标准关卡%d" % n)
             for n in range(1, 11)])
write_sheet("zsystem_gka_design", H("gkaIndex cardElements finish"),
            [dict(gkaIndex=str(n), cardElements=enemy(n * 3, 30, with_gems=(n % 2 == 0)),
                  finish="1") for n in range(1, 11)])
write_sheet("xsystem_gka_design", H("gkaIndex guessAll guessH guessM avgCnt cardElements finish"),
            [dict(gkaIndex=str(n), guessAll=str(10 * n), guessH=str(6 * n), guessM=str(4 * n),
                  avgCnt=str(4 + n // 2),
                  cardElements="%d星#|星芒:红星芒%d|紫星芒%d" % (min(5, n // 2), min(5, 1 + n // 3),
                                                              min(5, 1 + n // 3)),
                  finish="1") for n in range(1, 11)])

DZ = 12
write_sheet("zsystem4v4_gka", H("""gkaIndex gkaIndexString designStat cardElements diamond gold vitStone
 soulStone xmangDiam exp otherRewards finish"""),
            [dict(gkaIndex=str(n), gkaIndexString="%d-%d" % ((n - 1) // 6 + 1, (n - 1) % 6 + 1),
                  designStat="", cardElements=enemy(n + 6, DZ + 10), diamond="30",
                  gold=str(150 + 20 * n), vitStone="5", soulStone="3", xmangDiam="10",
                  exp=str(20 + 5 * n), otherRewards="|星芒:紫星芒1" if n == 6 else
                  ("雷电法王,0,1" if n == DZ else ""), finish="1") for n in range(1, DZ + 1)])
write_sheet("zsystem4v4_gka_master", H("""gkaIndex gkaIndexString masterLevel masterHpLevel
 masterEngryLevel masterEngryRecoverLevel masterAtkLevel masterDefLevel finish"""),
            [dict(gkaIndex=str(n), gkaIndexString="%d-%d" % ((n - 1) // 6 + 1, (n - 1) % 6 + 1),
                  masterLevel=str(n), masterHpLevel=str(1 + n), masterEngryLevel=str(1 + n // 2),
                  masterEngryRecoverLevel=str(1 + n // 3), masterAtkLevel=str(1 + n // 2),
                  masterDefLevel=str(1 + n // 3), finish="1") for n in range(1, DZ + 1)])
write_sheet("match4v4_rewards", H("gkaIndex diamond gold vitStone soulStone xmangDiam exp otherRewards finish"),
            [dict(gkaIndex=str(n), diamond=str(10 * n), gold=str(100 + 20 * n), vitStone=str(2 + n),
                  soulStone=str(1 + n // 2), xmangDiam=str(5 * n), exp=str(10 + 2 * n),
                  otherRewards="|星芒:白星芒1" if n == 10 else "", finish="1") for n in range(1, 11)])

# --------------------------------------------------------------------------- costs
write_sheet("qsystem_spend", H("qualityIndex diamond gold vitStone soulStone xmangDiam"),
            [dict(qualityIndex=str(l), diamond="0", gold=str(200 * l * l), vitStone=str(10 * l),
                  soulStone="0", xmangDiam="0") for l in range(1, 6)])
write_sheet("jsystem_spend", H("qualityIndex diamond gold vitStone soulStone xmangDiam"),
            [dict(qualityIndex=str(l), diamond="0", gold=str(500 * l), vitStone="0",
                  soulStone=str(20 * l), xmangDiam="0") for l in range(1, 4)])
write_sheet("decompose_card", H("qualityIndex diamond gold vitStone soulStone xmangDiam calcValue1"),
            [dict(qualityIndex=str(q), diamond=str([0, 5, 20][q - 1]), gold=str(50 * q * q),
                  vitStone=str(2 * q), soulStone=str(q), xmangDiam="0", calcValue1=str(10 * q))
             for q in range(1, 4)])
write_sheet("decompose_xmang", H("""qualityIndex diamond gold vitStone soulStone xmangDiam calcValue1
 calcValue2"""),
            [dict(qualityIndex=str(q), diamond="0", gold=str(30 * q), vitStone="0", soulStone="0",
                  xmangDiam=str(5 * q), calcValue1=str([10, 25, 60, 150, 400][q - 1]),
                  calcValue2=str([40, 30, 18, 9, 3][q - 1])) for q in range(1, 6)])

# --------------------------------------------------------------------------- summoner
write_sheet("card_master_attr_init", H("index hp engry engryRecover atk def finish"),
            [{"index": "1", "hp": "10", "engry": "3", "engryRecover": "1", "atk": "1", "def": "0",
              "finish": "1"}])
MASTER_LEVELS = 99
write_sheet("card_master_attr_upgrade_table", H("level hp engry engryRecover atk def finish"),
            [{"level": str(l), "hp": str(2 * (l - 1)), "engry": str((l - 1) // 3),
              "engryRecover": "%g" % (0.5 * ((l - 1) // 4)), "atk": str(l - 1),
              "def": str((l - 1) // 2), "finish": "1"} for l in range(1, MASTER_LEVELS + 1)])
write_sheet("card_master_attr_upgrade_spend", H("level diamond exp gold vitStone soulStone finish"),
            [dict(level=str(l), diamond=str(0 if l < 10 else 10), exp=str(10 * l), gold=str(100 * l),
                  vitStone=str(l), soulStone=str(l // 5), finish="1")
             for l in range(1, MASTER_LEVELS)])

# --------------------------------------------------------------------------- guide
GUIDE = [
    ("首次进入游戏", "", "", "Y", "欢迎来到卡牌世界！点击秘境探险开始冒险吧"),
    ("挑战关卡1-2", "1", "", "Y", "继续挑战下一关"),
    ("挑战关卡1-3", "2", "", "Y", "再接再厉，挑战关卡1-3"),
    ("再战强化1", "3", "", "Y", "异界之门已开启，去获取强化材料吧"),
    ("主线奖励英雄卡1", "1", "", "Y", "你获得了新的英雄卡"),
    ("主线奖励英雄卡2", "2", "", "Y", "又获得了一张英雄卡"),
    ("抽卡提醒1", "", "100", "Y", "钻石足够了，去召唤新的卡牌吧"),
    ("抽卡按钮指引", "", "100", "Y", "点击这里召唤卡牌"),
    ("占星指引1", "9", "", "Y", "星芒系统已开启"),
    ("占星指引2", "9", "", "Y", "点击这里获取星芒"),
    ("卡册更多按钮指引", "4", "", "Y", "点击查看更多卡牌"),
    ("卡册更多按钮指引2", "4", "", "Y", "在这里调整你的卡组"),
    ("卡册自动按钮指引", "5", "", "Y", "点击自动组建卡组"),
    ("卡册自动按钮指引2", "5", "", "Y", "卡组已自动组建完成"),
    ("强化功能指引1", "3", "", "Y", "强化功能已开启"),
    ("强化功能指引2", "3", "", "Y", "选择一张卡牌进行强化"),
    ("强化功能指引3", "3", "", "Y", "点击强化按钮"),
    ("进阶功能指引1", "6", "", "Y", "进阶功能已开启"),
    ("进阶功能指引2", "6", "", "Y", "选择一张魔法卡进行进阶"),
    ("进阶功能指引3", "6", "", "Y", "点击进阶按钮"),
    ("星芒功能指引1", "9", "", "Y", "星芒功能已开启"),
    ("星芒功能指引2", "9", "", "Y", "选择一颗星芒镶嵌"),
    ("星芒功能指引3", "9", "", "", "点击镶嵌按钮"),
    ("首次强化开启", "3", "", "Y", "强化"),
    ("首次进阶开启", "6", "", "Y", "进阶"),
    ("首次星芒开启", "9", "", "Y", "星芒"),
    ("首次大秘境开启", "12", "", "Y", "大秘境探险"),
]
write_sheet("new_commer_guide", H("""keyword zgkaIndex dzgkaIndex qgkaIndex jgkaIndex xgkaIndex diamond
 onlyOneTime tips finish"""),
            [dict(keyword=k, zgkaIndex=z, dzgkaIndex="", qgkaIndex="1" if k == "再战强化1" else "",
                  jgkaIndex="", xgkaIndex="", diamond=d, onlyOneTime=o, tips=t, finish="1")
             for k, z, d, o, t in GUIDE])

# --------------------------------------------------------------------------- art
write_sheet("art_avatar", H("""itemId helpString aniSytle aniSytle2 aniSytle3 bodyStyle mainHandStyle
 secondHandStyle jobAddi addiRotX addiRotY addiRotZ addiPosX addiPosY addiPosZ columnEnd"""),
            [dict(itemId=str(i), helpString=h, aniSytle="idle", aniSytle2="attack", aniSytle3="hit",
                  bodyStyle=b, mainHandStyle=m, secondHandStyle=s, jobAddi="", addiRotX="0",
                  addiRotY="0", addiRotZ="0", addiPosX="0", addiPosY="0", addiPosZ="0", columnEnd="1")
             for i, (h, b, m, s) in enumerate([("剑盾", "body_knight", "sword", "shield"),
                                               ("弓", "body_ranger", "bow", ""),
                                               ("法杖", "body_mage", "staff", "")], 1)])
write_sheet("card_arts", H("CardId Name TypeCn JobIcon CardPng Body MainHand SecondHand Head Ani Finish"),
            [dict(CardId=c["CardId"], Name=c["Name"], TypeCn={"1": "前排", "2": "后排"}[c["Type"]],
                  JobIcon=c["Catalog"], CardPng="card_" + c["CardId"], Body="body", MainHand="hand",
                  SecondHand="", Head="head", Ani="idle", Finish="1")
             for c in cards if c["Type"] in ("1", "2") and c["Born"] == "抽卡"])
print("wrote", len(os.listdir(OUT)), "sheets to", os.path.normpath(OUT))
