// Claim, buy, become VIP.
ChunkyButton {
    color: Theme.reward
    textColor: Theme.rewardText
}
